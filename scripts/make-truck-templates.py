#!/usr/bin/env python3
"""Writes scenes/templates/trucks.json: the three trucks the player can drive, from the table below.

The trucks share their parts (wheels with skid marks, the fork, the accessory variants, the plate,
paint and horn) and differ in size, cab, axles and driving figures. Edit the table and run this
script again; the scene files name the templates "Truck0", "Truck1" and "Truck2" by truck number.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenejson  # noqa: E402

# The garage palette; the colour loaders keep the first eight (the stored index 0 to 7).
PALETTE = [
    [0.8, 0.1, 0.1, 1], [0.95, 0.95, 0.95, 1], [0.1, 0.25, 0.7, 1], [0.1, 0.1, 0.1, 1],
    [0.95, 0.75, 0.1, 1], [0.15, 0.55, 0.2, 1], [0.95, 0.45, 0.05, 1], [0.55, 0.55, 0.6, 1],
]

TRUCKS = [
    {   # a three-axle yard truck: the all-rounder a new player owns
        "title": "Hauler", "price": 0, "mass": 6000, "paint": [0.8, 0.1, 0.1, 1],
        "chassis": {"width": 2.4, "height": 0.8, "length": 6.4, "z": -0.4},
        "cab": {"width": 2.4, "height": 1.4, "depth": 1.8, "z": 1.9},
        "cab_model": "truck_cab_hauler",
        "extras": [{"name": "Roof Light Bar", "position": [0, 2.78, 2.4], "size": [1.6, 0.16, 0.2], "material": "TruckTrim",
                    "model": "roof_lights"}],
        "axles": [2.2, -1.3, -2.6], "steered": 1, "radius": 0.5,
        "engine": [3000, 3400, 3800, 4200, 4600, 5000], "speed": [20, 22, 24, 26, 28, 30],
        "brake": [6000, 6600, 7200, 7800, 8400, 9000],
    },
    {   # a short two-axle runner: quick and light, a low cab with a long bonnet
        "title": "Sprinter", "price": 15000, "mass": 4500, "paint": [0.1, 0.25, 0.7, 1],
        "chassis": {"width": 2.2, "height": 0.7, "length": 5.0, "z": -0.3},
        "cab": {"width": 2.2, "height": 1.1, "depth": 1.5, "z": 0.9},
        "cab_model": "truck_cab_sprinter",
        "extras": [{"name": "Bonnet", "position": [0, 1.55, 2.0], "size": [2.0, 0.6, 1.0], "material": "TruckPaint",
                    "model": "truck_bonnet"}],
        "axles": [1.6, -1.8], "steered": 1, "radius": 0.45,
        "engine": [2600, 3000, 3400, 3800, 4200, 4600], "speed": [24, 26, 28, 30, 32, 34],
        "brake": [5200, 5700, 6200, 6700, 7200, 7800],
    },
    {   # a long four-axle heavy with a tall sleeper cab: slow, strong and hard to stop
        "title": "Titan", "price": 30000, "mass": 8500, "paint": [0.95, 0.75, 0.1, 1],
        "chassis": {"width": 2.6, "height": 0.9, "length": 7.8, "z": -0.6},
        "cab": {"width": 2.6, "height": 1.8, "depth": 2.0, "z": 2.3},
        "cab_model": "truck_cab_titan",
        "extras": [{"name": "Sleeper", "position": [0, 3.0, 1.1], "size": [2.6, 0.9, 1.2], "material": "TruckPaint",
                    "model": "truck_sleeper"}],
        "axles": [2.8, 1.6, -2.2, -3.6], "steered": 2, "radius": 0.55,
        "engine": [4200, 4700, 5200, 5700, 6100, 6600], "speed": [17, 18.5, 20, 21.5, 23, 25],
        "brake": [7500, 8100, 8700, 9300, 9900, 10500],
    },
]

SHARED_MATERIALS = {
    "TruckTyre": {"color": "#1c1c1c"},
    "TruckFork": {"color": "#d2a000"},
    "TruckGlass": {"color": "#2a3440"},
    "Chrome": {"color": [0.85, 0.85, 0.9, 1]},
    "Black Metal": {"color": [0.12, 0.12, 0.12, 1]},
    "Brass": {"color": [0.8, 0.65, 0.25, 1]},
    "Plate White": {"color": [0.95, 0.95, 0.95, 1]},
}


def renderer(shape, size, material, model):
    # `material` may be a list: a model's parts take the colours of the renderer's materials by slot
    # (the body's paint in slot 0, its trim in slot 1), so the paint never goes on glass or tyres.
    fields = {"shape": shape, "size": size, "materials": material if isinstance(material, list) else [material]}
    if model:
        fields["model"] = model
    return {"type": "Renderer", "fields": fields}


def box(name, position, size, material, active=True, model=None):
    part = {"name": name, "position": position, "components": [renderer("box", size, material, model)]}
    if not active:
        part["active"] = False
    return part


def cylinder(name, position, size, material, rotation=None, active=True, model=None):
    part = {"name": name, "position": position, "components": [renderer("cylinder", size, material, model)]}
    if rotation:
        part["rotation"] = rotation
    if not active:
        part["active"] = False
    return part


def truck(number, t):
    name = f"Truck{number}"
    paint, trim = f"TruckPaint{number}", f"TruckTrim{number}"
    ch, cab = t["chassis"], t["cab"]
    half = ch["width"] / 2
    cab_top = 1.3 + cab["height"]
    cab_front = cab["z"] + cab["depth"] / 2
    front = ch["z"] + ch["length"] / 2
    rear = ch["z"] - ch["length"] / 2
    radius = t["radius"]

    def material(m):
        return {"TruckPaint": paint, "TruckTrim": trim}.get(m, m)

    wheels = []
    # Springs share the truck's weight: fewer wheels get stiffer ones, so every truck stands as high.
    stiffness = round(30 * 6 / (2 * len(t["axles"])), 2)
    for axle, z in enumerate(t["axles"]):
        steered = axle < t["steered"]
        for side, x in (("L", -(half - 0.1)), ("R", half - 0.1)):
            wheel = f"Wheel {axle}{side}"
            wheels.append({
                "name": wheel, "position": [round(x, 3), 0, z],
                "components": [{"type": "Wheel", "fields": {
                    "radius": radius, "suspensionDistance": 0.3, "suspensionStiffness": stiffness,
                    "steered": steered, "driven": not steered}}],
                "children": [
                    cylinder("Tyre", [0, 0, 0], [radius * 2, 0.4, radius * 2], "TruckTyre", rotation=[0, 0, 90],
                             model="wheel_tyre"),
                    cylinder("Rim", [0.21 if side == "R" else -0.21, 0, 0], [radius * 1.1, 0.04, radius * 1.1],
                             "Chrome", rotation=[0, 0, 90], model="wheel_hubcap"),
                    {"name": "Skid", "position": [0, -radius, 0], "components": [{"type": "SkidMarks", "fields": {
                        "CorrespondingCollider": {"template": f"{name}/{wheel}", "component": "Wheel"},
                        "skidMarkPrefab": {"template": "SkidMark"}, "roadFX": {"template": "RoadDust"}}}]},
                ],
            })

    # Mudguards over the wheels, on the body (they neither turn nor steer with the wheels).
    fenders = [box(f"Mudguard {w['name'][6:]}", [w["position"][0], round(radius + 0.06, 3), w["position"][2]],
                   [0.5, 0.22, round(radius * 2 + 0.3, 3)], "Black Metal", model="mudguard") for w in wheels]

    stack_x, stack_z = -(half - 0.15), cab["z"] - cab["depth"] / 2 - 0.15
    exhausts = [
        box("Exhaust 0", [stack_x, cab_top - 0.3, stack_z], [0.15, 1.2, 0.15], "Chrome", model="exhaust_pipe"),
        box("Exhaust 1", [stack_x, cab_top + 0.1, stack_z], [0.2, 2.0, 0.2], "Chrome", active=False, model="exhaust_stack"),
        box("Exhaust 2", [stack_x, cab_top + 0.1, stack_z], [0.3, 2.0, 0.3], "Black Metal", active=False,
            model="exhaust_cap"),
    ]
    guard_z = front + 0.08
    guards = [
        box("Guard 0", [0, 0.6, guard_z], [ch["width"] - 0.2, 0.3, 0.2], "Black Metal", model="guard_bumper"),
        box("Guard 1", [0, 0.8, guard_z + 0.1], [ch["width"], 0.7, 0.2], "Chrome", active=False, model="guard_bar"),
        box("Guard 2", [0, 1.1, guard_z + 0.15], [ch["width"], 1.2, 0.15], "Chrome", active=False,
            model="guard_grille"),
    ]
    horn_y = cab_top + 0.12
    horns = [
        cylinder("Horn 0", [0.6, horn_y, cab["z"]], [0.2, 0.2, 0.4], "Brass", model="horn_trumpet"),
        cylinder("Horn 1", [0.6, horn_y, cab["z"]], [0.6, 0.2, 0.6], "Brass", active=False, model="horn_twin"),
        cylinder("Horn 2", [0.0, horn_y, cab["z"]], [1.4, 0.25, 0.5], "Chrome", active=False, model="horn_triple"),
        cylinder("Horn 3", [-0.5, horn_y + 0.05, cab["z"]], [0.35, 0.3, 0.9], "Chrome", active=False,
                 model="horn_trumpet"),
    ]
    fork_z = front + 0.3
    # The tines' colliders are twice as thick as they look, all of it above their underside: a crash
    # at speed cannot push a thin tine into a wall and pin the truck down there.
    # The tines' lowest place: 14 cm above the wheels' contact with the ground, whatever the wheels.
    fork_low = round(-(radius - 0.14), 3)
    fork = {
        "name": "Fork", "tag": "ForkPlatform", "position": [0, fork_low, fork_z],
        "components": [
            {"type": "BoxCollider", "fields": {"center": [-0.4, 0.04, 0.75], "size": [0.2, 0.16, 1.5]}},
            {"type": "BoxCollider", "fields": {"center": [0.4, 0.04, 0.75], "size": [0.2, 0.16, 1.5]}},
            {"type": "BoxCollider", "fields": {"center": [0, 0.6, 0], "size": [1.8, 1.1, 0.1]}},
            {"type": "ForkPlatform", "fields": {"lowest": fork_low, "highest": 2.0, "liftSpeed": 0.6}},
        ],
        "children": [
            box("Left Tine", [-0.4, 0, 0.75], [0.2, 0.08, 1.5], "TruckFork", model="fork_tine"),
            box("Right Tine", [0.4, 0, 0.75], [0.2, 0.08, 1.5], "TruckFork", model="fork_tine"),
            box("Back Plate", [0, 0.6, 0], [1.8, 1.1, 0.1], "TruckFork", model="fork_backrest"),
        ],
    }
    # The mast the fork slides up: two rails either side of the back plate and a cross bar over its
    # tines at their highest, drawn only (the fork's own colliders are all there is to touch).
    mast_top = 2.3
    mast = {"name": "Mast", "position": [0, 0, fork_z], "children": [
        box("Rail L", [-0.97, (fork_low + mast_top) / 2, 0], [0.12, round(mast_top - fork_low, 3), 0.16], "Black Metal",
            model="fork_mast_rail"),
        box("Rail R", [0.97, (fork_low + mast_top) / 2, 0], [0.12, round(mast_top - fork_low, 3), 0.16], "Black Metal",
            model="fork_mast_rail"),
        box("Cross Bar", [0, mast_top - 0.06, 0], [2.06, 0.12, 0.16], "Black Metal"),
    ]}

    def plate(name, position, rotation):
        return {
            "name": name, "position": position, "rotation": rotation,
            "components": [{"type": "Text3D", "fields": {"text": "", "color": [0.05, 0.05, 0.05, 1]}}],
            "children": [box("Plate Board", [0, 0, -0.01], [0.52, 0.12, 0.01], "Plate White")],
        }
    plates = [plate("Plate", [0, 0.75, round(rear - 0.02, 3)], [0, 180, 0]),
              plate("Front Plate", [0, 1.45, round(cab_front + 0.02, 3)], [0, 0, 0])]
    variants = lambda family, count: [{"template": f"{name}/{family}s/{family} {i}"} for i in range(count)]
    template_ref = lambda path, component: {"template": path, "component": component}
    loaders = [{"type": "ColorLoader", "fields": {"material": m, "colors": PALETTE}} for m in (paint, trim)]
    return {
        "name": name,
        "components": [
            {"type": "RigidBody", "fields": {
                "mass": t["mass"], "centerOfMass": [0, 0.4, 0], "angularDamping": 0.1, "friction": 1.0}},
            {"type": "BoxCollider", "fields": {
                "center": [0, 0.9, ch["z"]], "size": [ch["width"], ch["height"], ch["length"]]}},
            {"type": "BoxCollider", "fields": {
                "center": [0, 1.3 + cab["height"] / 2, cab["z"]], "size": [cab["width"], cab["height"], cab["depth"]]}},
            {"type": "VehicleDrive", "fields": {
                "enginePower": t["engine"][0], "topSpeed": t["speed"][0], "brakePower": t["brake"][0]}},
            {"type": "TruckModel", "fields": {"title": t["title"], "price": t["price"]}},
            {"type": "CollisionCounter", "fields": {"minImpactSpeed": 2.0, "minInterval": 0.5}},
            {"type": "UpgradeLoader", "fields": {
                "enginePower": t["engine"], "maxSpeed": t["speed"], "brakeUpgrade": t["brake"]}},
            {"type": "T_Exhaust", "fields": {"Exhausts": variants("Exhaust", 3)}},
            {"type": "T_Guard", "fields": {"Guards": variants("Guard", 3)}},
            {"type": "T_Horn", "fields": {"Horns": variants("Horn", 4)}},
            *loaders,
            {"type": "ColorPicker", "fields": {"renk": paint, "mini": trim, "Colors": PALETTE}},
            *[{"type": "plakacek", "fields": {"plaka": template_ref(f"{name}/{p['name']}", "Text3D")}} for p in plates],
            {"type": "AudioSource", "fields": {"autoPlay": False, "clipLength": 1.2}},
            {"type": "HornUnit", "fields": {
                "source": template_ref(name, "AudioSource"), "hornSounds": ["horn-short", "horn-air", "horn-tune", "horn-deep"]}},
        ],
        "children": [
            box("Chassis", [0, 0.9, ch["z"]], [ch["width"], ch["height"], ch["length"]], [paint, trim],
                model="truck_chassis"),
            box("Cab", [0, 1.3 + cab["height"] / 2, cab["z"]], [cab["width"], cab["height"], cab["depth"]], [paint, trim],
                model=t["cab_model"]),
            box("Windscreen", [0, 1.3 + cab["height"] * 0.7, round(cab_front + 0.01, 3)],
                [cab["width"] - 0.3, cab["height"] * 0.45, 0.02], "TruckGlass"),
            box("Mirror L", [-(cab["width"] / 2 + 0.15), 1.3 + cab["height"] * 0.6, cab_front - 0.2], [0.1, 0.4, 0.3], trim,
                model="truck_mirror"),
            box("Mirror R", [cab["width"] / 2 + 0.15, 1.3 + cab["height"] * 0.6, cab_front - 0.2], [0.1, 0.4, 0.3], trim,
                model="truck_mirror"),
            box("Fuel Tank", [-(half + 0.05), 0.7, ch["z"] + 0.4], [0.35, 0.45, 1.2], "Chrome", model="fuel_tank"),
            *[box(e["name"], e["position"], e["size"], [material(e["material"]), trim], model=e["model"])
              for e in t["extras"]],
            mast,
            *wheels,
            {"name": "Mudguards", "children": fenders},
            {"name": "Exhausts", "children": exhausts},
            {"name": "Guards", "children": guards},
            {"name": "Horns", "children": horns},
            *plates,
            fork,
        ],
    }


def main():
    materials = dict(SHARED_MATERIALS)
    for number, t in enumerate(TRUCKS):
        materials[f"TruckPaint{number}"] = {"color": t["paint"]}
        trim = [round(c * 0.7, 3) for c in t["paint"][:3]] + [1]
        materials[f"TruckTrim{number}"] = {"color": trim}
    document = {
        "$schema": "../scene.schema.json",
        "include": ["templates/wheel_marks.json"],
        "materials": materials,
        "templates": [truck(number, t) for number, t in enumerate(TRUCKS)],
    }
    here = os.path.dirname(os.path.abspath(__file__))
    scenejson.write(os.path.join(here, "..", "scenes", "templates", "trucks.json"), document)


if __name__ == "__main__":
    main()
