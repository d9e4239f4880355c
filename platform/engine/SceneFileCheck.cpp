// Reading a scene file into a ScenePlan: the resources of every file first, then the objects with
// their component types and field values, then what needs the whole plan: references to objects and
// the bindings of events. The second pass walks the plan, not the documents, so a large file is
// walked once while it is still fresh in memory. Documents are read as FlatJson (few allocations to
// free); a field's value is handed to its field as nlohmann::json when checked and when built.

#include <cfloat>
#include <cmath>
#include <filesystem>

#include "platform/engine/JsonFile.h"
#include "platform/engine/detail/PlanContext.h"
#include "platform/engine/detail/ScenePlan.h"

namespace engine {

namespace {

using nlohmann::json;
using Value = FlatJson::Value;

// The top-level object has depth 0, so depths 0 to 63 are accepted. This also bounds the recursion
// of planObject and enterObject. The error text repeats the number and has to change with it.
constexpr int maxObjectDepth = 64;
// The main file has depth 0. A file at depth 16 is still read, but it cannot bring in a file that
// has not been seen yet.
constexpr int maxIncludeDepth = 16;

// Where an object stands in the file: its parent's children or a top-level list, and its index there.
struct ObjectPlace {
  // -1 stands for a top-level object; otherwise this is an index into plan_.objects.
  int parent = -1;
  // A bare pointer that the plan keeps for its second pass, so it has to point to a string
  // literal.
  const char* list = "objects";
  std::size_t index = 0;
};

enum class ObjectKey { name, tag, active, position, rotation, scale, components, children, unknown };

// The match is exact, including case. A key that is not in the table becomes unknown, which
// readObjectKeys turns into an error.
ObjectKey objectKey(std::string_view key) {
  static constexpr std::pair<std::string_view, ObjectKey> keys[] = {{"name", ObjectKey::name},
                                                                    {"tag", ObjectKey::tag},
                                                                    {"active", ObjectKey::active},
                                                                    {"position", ObjectKey::position},
                                                                    {"rotation", ObjectKey::rotation},
                                                                    {"scale", ObjectKey::scale},
                                                                    {"components", ObjectKey::components},
                                                                    {"children", ObjectKey::children}};
  for (const auto& [name, which] : keys) {
    if (key == name) return which;
  }
  return ObjectKey::unknown;
}

// "an int", "a float".
std::string withArticle(const std::string& name) {
  // Goes by the first letter alone, not by how the word sounds.
  bool vowel = !name.empty() && std::string_view("aeiouAEIOU").find(name[0]) != std::string_view::npos;
  return (vowel ? "an " : "a ") + name;
}

// Fills one ScenePlan and stops at the first error. Each check returns false after recording its
// message in context_, while PlaceGuard objects keep the current JSON place up to date. Since the
// place does not include the file, current_ has to be set before any check of a document starts.
// An instance is meant for a single run, as its lists only grow.
class SceneChecker {
 public:
  // The plan's registry must be set before this runs, and it must have a vec3 kind, because both
  // are dereferenced here.
  SceneChecker(ScenePlan& plan, const IncludeReader& includes)
      : plan_(plan), includes_(includes), context_(plan), vec3Kind_(*plan.registry->findKind<glm::vec3>()) {}

  bool run(std::string_view text, const std::string& fileName) {
    // A syntax error leaves its text in syntaxError_, not in context_.
    if (!parseDocument(text, fileName, 0)) return false;
    // Included files are appended as they are found; each is read once.
    for (std::size_t d = 0; d < plan_.documents.size(); ++d) {
      // The loop reads the list's size anew at each step, so a document appended by readIncludes
      // gets its own turn, with its own includes.
      current_ = d;
      if (!checkShape(d) || !readIncludes(d)) return false;
    }
    // Resources first: fields of any file may name them.
    for (std::size_t d = 0; d < plan_.documents.size(); ++d) {
      if (!planDocumentResources(d)) return false;
    }
    for (std::size_t d = 0; d < plan_.documents.size(); ++d) {
      // Every object of every file is planned before checkReferences runs, so a reference may
      // point forward or into another file.
      if (!planDocumentObjects(d)) return false;
    }
    return checkReferences();
  }

  // Called after all PlaceGuards have closed, so it relies on the place having been stored in the
  // error when fail was called.
  std::string message() const { return plan_.files[current_] + ": " + context_.error(); }
  // Kept apart because the file that failed to parse may be an include, while current_ still names
  // the file that includes it.
  const std::string& syntaxError() const { return syntaxError_; }

 private:
  const ComponentRegistry& registry() const { return *plan_.registry; }
  // Lets a check record its message and stop in one statement, `return fail(...)`.
  bool fail(std::string what) { return context_.fail(std::move(what)); }

  // --- Documents and includes ----------------------------------------------------------------------

  bool parseDocument(std::string_view text, const std::string& name, int depth) {
    // The name and depth go in before parsing. While parsing succeeds, files, depths_ and
    // documents share one index; a failure breaks that match, but it also ends the run.
    plan_.files.push_back(name);
    depths_.push_back(depth);
    auto document = std::make_unique<FlatJson>();
    std::string why;
    if (!document->parse(text, why)) {
      syntaxError_ = name + ": " + why;
      return false;
    }
    // Documents are held by pointer, so the values that other code is reading stay put when an
    // include makes this list grow.
    plan_.documents.push_back(std::move(document));
    return true;
  }

  bool checkShape(std::size_t document) {
    const Value root = plan_.documents[document]->root();
    if (!root.isObject()) return fail("a scene file is a JSON object, not " + describeJson(root));
    // Document 0 is the main file, and only that one may hold live "objects".
    bool included = document > 0;
    for (const Value member : root) {
      const std::string_view key = member.key();
      PlaceGuard place(context_, key);
      if (key == "$schema") {
        // For editors that check the file; the loader only sees that it is a name.
        if (!member.isString())
          return fail("expected the name of a schema file, got " + describeJson(member));
      } else if (key == "include" || key == "templates" || (key == "objects" && !included)) {
        if (!member.isArray()) return fail("expected a list, got " + describeJson(member));
      } else if (registry().section(key)) {
        if (!member.isObject())
          return fail("expected an object of named entries, got " + describeJson(member));
      } else {
        // The list of allowed keys is put together from the registered sections, so the message
        // stays right when a library adds one.
        std::string known = included ? "$schema, include, templates" : "$schema, include, templates, objects";
        for (const ResourceSection& section : registry().sections()) known += ", " + section.name;
        return fail("unknown key '" + std::string(key) + "'" +
                    (key == "objects" ? " in an included file" : "") + " (a file holds " + known + ")");
      }
    }
    return true;
  }

  bool readIncludes(std::size_t document) {
    const Value list = plan_.documents[document]->root().find("include");
    if (!list) return true;
    // Names start from the main file's folder whichever document does the including, so a file
    // reached by two routes gets the same name both times.
    std::filesystem::path base = std::filesystem::path(plan_.files[0]).parent_path();
    PlaceGuard inList(context_, "include");
    std::size_t i = 0;
    for (const Value entry : list) {
      PlaceGuard place(context_, i++);
      if (!entry.isString()) return fail("expected a file name, got " + describeJson(entry));
      std::filesystem::path path(entry.string());
      bool leaves = path.empty() || path.is_absolute();
      // Normalising comes first: "a/../b.json" becomes "b.json" and passes, while "a/../../b.json"
      // becomes "../b.json" and is refused.
      for (const auto& part : path.lexically_normal()) leaves = leaves || part == "..";
      if (leaves) return fail("'" + path.string() + "' is not a file of the scenes folder");
      std::string relative = path.lexically_normal().generic_string();
      std::string name = (base / relative).generic_string();
      bool known = false;
      for (const std::string& file : plan_.files) known = known || file == name;
      // Skipping a known file is also what ends a cycle: if A includes B and B includes A, the
      // second mention of A is passed over. It comes before the depth test, so a repeated file
      // never counts as nested too deep.
      if (known) continue;
      if (depths_[document] >= maxIncludeDepth) return fail("includes nested more than 16 deep");
      std::string text;
      std::string why;
      // An empty reader function is allowed and makes any new include fail with this message.
      if (!includes_ || !includes_(relative, text, why)) {
        return fail("cannot read '" + relative + "'" + (why.empty() ? "" : ": " + why));
      }
      if (!parseDocument(text, name, depths_[document] + 1)) return false;
    }
    return true;
  }

  // --- Pass 1: structure ---------------------------------------------------------------------------

  bool planDocumentResources(std::size_t document) {
    current_ = document;
    for (const Value member : plan_.documents[document]->root()) {
      // Other keys are passed over without an error because checkShape has already refused the
      // unknown ones.
      if (const ResourceSection* section = registry().section(member.key())) {
        PlaceGuard place(context_, member.key());
        if (!planResources(*section, member)) return false;
      }
    }
    return true;
  }

  bool planDocumentObjects(std::size_t document) {
    current_ = document;
    const Value root = plan_.documents[document]->root();
    // Templates are planned before the live objects of the same file. An included file has no
    // "objects" by now, since checkShape refuses that key there.
    for (const char* list : {"templates", "objects"}) {
      const Value objects = root.find(list);
      if (!objects) continue;
      PlaceGuard place(context_, list);
      std::size_t i = 0;
      for (const Value object : objects) {
        PlaceGuard item(context_, i);
        // The first letter tells the two lists apart: 't' for "templates", otherwise "objects".
        if (!planObject(object, ObjectPlace{-1, list, i}, list[0] == 't', 0)) return false;
        ++i;
      }
    }
    return true;
  }

  bool planResources(const ResourceSection& section, const Value& entries) {
    for (const Value entry : entries) {
      const std::string_view name = entry.key();
      PlaceGuard place(context_, name);
      // The zero character keeps section and name apart, so "ab" with "c" and "a" with "bc" give
      // different keys. The same name may appear in two sections, but not twice in one, even
      // across files.
      std::string key = section.name + '\0' + std::string(name);
      if (plan_.resourceIndex.count(key)) return fail("'" + std::string(name) + "' is defined twice");
      // The plan stores a pointer to this copy, so `kept` must not move its elements as it grows.
      const json& kept = plan_.kept.emplace_back(entry.toJson());
      std::shared_ptr<void> scratch;
      // A trial run: the resource made here is dropped, and the build makes its own from the same
      // entry. The name is indexed only after the trial succeeds.
      if (!section.make(name, kept, scratch, context_)) return false;
      plan_.resourceIndex.emplace(std::move(key), plan_.resources.size());
      plan_.resources.push_back(PlannedResource{&section, name, &kept});
    }
    return true;
  }

  // Three numbers, as the vec3 kind reads them; anything else goes to the kind for its message.
  bool readVec3(const Value& value, glm::vec3& out) {
    // The short way avoids building a json value for the common case. A number that is infinite or
    // beyond float range, such as 1e39, breaks the loop before i reaches 3, and `out` stays
    // untouched until the kind has had its say.
    if (value.isArray() && value.size() == 3) {
      glm::vec3 read;
      int i = 0;
      for (const Value number : value) {
        const double d = number.number();
        if (!number.isNumber() || !std::isfinite(d) || std::fabs(d) > FLT_MAX) break;
        read[i++] = static_cast<float>(d);
      }
      if (i == 3) {
        out = read;
        return true;
      }
    }
    return vec3Kind_.decode(value.toJson(), out, context_);
  }

  // Adds the object and then its subtree, depth first, so a parent's index is lower than those of
  // its children. The build relies on that order, and rootOf ends because of it.
  bool planObject(const Value& value, const ObjectPlace& where, bool inTemplate, int depth) {
    if (depth >= maxObjectDepth) return fail("objects nested more than 64 deep");
    if (!value.isObject()) return fail("expected an object, got " + describeJson(value));
    PlannedObject object;
    object.parent = where.parent;
    object.inTemplate = inTemplate;
    // The file, list and index are kept so that the second pass can name the object's place
    // without going back to the document.
    object.document = current_;
    object.list = where.list;
    object.listIndex = where.index;
    Value components;
    Value children;
    // All keys are read before any list is followed, because "children" may stand before "name" in
    // the file and a child's path needs its parent's name.
    if (!readObjectKeys(value, object, components, children)) return false;
    object.path = pathUnder(where.parent, object.name);
    if (components) object.components.reserve(components.size());
    int index = static_cast<int>(plan_.objects.size());
    // This reference is good only until plan_.objects grows again, so it is used at once, before
    // any child is planned. Later steps go by index for the same reason.
    const std::string& path = plan_.objects.emplace_back(std::move(object)).path;
    auto& paths = inTemplate ? plan_.templatePaths : plan_.livePaths;
    auto [slot, added] = paths.emplace(path, index);
    // Two objects with the same path leave -1 in place of an index, and a third changes nothing.
    // Duplicate names are therefore accepted here, with no single object recorded for the path.
    if (!added) slot->second = -1;
    if (components) {
      PlaceGuard place(context_, "components");
      std::size_t i = 0;
      for (const Value component : components) {
        PlaceGuard item(context_, i++);
        if (!planComponent(component, index)) return false;
      }
    }
    if (children) {
      PlaceGuard place(context_, "children");
      std::size_t i = 0;
      for (const Value child : children) {
        PlaceGuard item(context_, i);
        if (!planObject(child, ObjectPlace{index, "children", i}, inTemplate, depth + 1)) return false;
        ++i;
      }
    }
    return true;
  }

  // An object's own keys into `object`; its component and child lists are only found here.
  bool readObjectKeys(const Value& value, PlannedObject& object, Value& components, Value& children) {
    bool named = false;
    for (const Value member : value) {
      const std::string_view key = member.key();
      PlaceGuard place(context_, key);
      switch (objectKey(key)) {
        case ObjectKey::name:
          if (!member.isString()) return fail("expected a name, got " + describeJson(member));
          object.name = member.string();
          if (object.name.empty()) return fail("an object's name is not empty");
          // The slash separates names in a path, so an object named "A/B" could not be told from a
          // B under A.
          if (object.name.find('/') != std::string::npos) return fail("an object's name holds no '/'");
          named = true;
          break;
        case ObjectKey::tag:
          if (!member.isString()) return fail("expected a tag, got " + describeJson(member));
          object.tag = member.string();
          break;
        case ObjectKey::active:
          if (!member.isBool()) return fail("expected true or false, got " + describeJson(member));
          object.active = member.boolean();
          break;
        case ObjectKey::position:
          if (!readVec3(member, object.position)) return false;
          break;
        case ObjectKey::rotation:
          if (!readVec3(member, object.rotation)) return false;
          break;
        case ObjectKey::scale:
          if (!readVec3(member, object.scale)) return false;
          break;
        case ObjectKey::components:
        case ObjectKey::children:
          // The lists are only remembered here; their entries are checked once the object has its
          // index.
          if (!member.isArray()) return fail("expected a list, got " + describeJson(member));
          (key == "components" ? components : children) = member;
          break;
        case ObjectKey::unknown:
          return fail("unknown key '" + std::string(key) +
                      "' (an object has name, tag, active, position, rotation, scale, components, children)");
      }
    }
    if (!named) return fail("an object needs a \"name\"");
    return true;
  }

  // The path of names of an object called `name` under the planned object `parent` (-1: a root).
  std::string pathUnder(int parent, const std::string& name) const {
    if (parent < 0) return name;
    // The parent's path is already complete, so one step is enough: "Canvas/Panel" and "Title"
    // give "Canvas/Panel/Title".
    const std::string& parentPath = plan_.objects[static_cast<std::size_t>(parent)].path;
    std::string path;
    path.reserve(parentPath.size() + 1 + name.size());
    path.append(parentPath).append(1, '/').append(name);
    return path;
  }

  bool planComponent(const Value& value, int object) {
    if (!value.isObject()) return fail("expected a component, got " + describeJson(value));
    PlannedComponent component;
    Value fields;
    for (const Value member : value) {
      const std::string_view key = member.key();
      PlaceGuard place(context_, key);
      if (key == "type") {
        if (!member.isString()) return fail("expected a component type's name, got " + describeJson(member));
        const std::string_view name = member.string();
        // Placement is set through the object's own keys, so Transform gets its own message
        // instead of being looked up as a type.
        if (name == "Transform") return fail("an object's placement is its position, rotation and scale");
        component.type = registry().find(name);
        if (!component.type) return fail("unknown component type '" + std::string(name) + "'");
      } else if (key == "enabled") {
        if (!member.isBool()) return fail("expected true or false, got " + describeJson(member));
        component.enabled = member.boolean();
      } else if (key == "fields" || key == "events") {
        if (!member.isObject()) return fail("expected an object, got " + describeJson(member));
        if (key == "fields") {
          // Held until the loop ends, because "type" may come after "fields" and the type is
          // needed to look up field names.
          fields = member;
        } else {
          // Copied into the plan since later steps keep pointers into it, such as a call's
          // argument. The contents are checked in the second pass.
          component.events = &plan_.kept.emplace_back(member.toJson());
        }
      } else {
        return fail("unknown key '" + std::string(key) + "' (a component has type, enabled, fields, events)");
      }
    }
    if (!component.type) return fail("a component needs a \"type\"");
    if (fields && !planFields(fields, component)) return false;
    // Components keep the order of the file; a binding later finds its control by this position.
    plan_.objects[static_cast<std::size_t>(object)].components.push_back(std::move(component));
    return true;
  }

  // Values are checked now, while the file is at hand; those naming objects wait for every path.
  bool planFields(const Value& fields, PlannedComponent& component) {
    const ComponentInfo& type = *component.type;
    PlaceGuard place(context_, "fields");
    component.fields.reserve(fields.size());
    for (const Value member : fields) {
      const std::string_view key = member.key();
      PlaceGuard item(context_, key);
      const FieldInfo* field = type.field(key);
      if (!field) return fail(type.name() + " has no field '" + std::string(key) + "'");
      // A field whose kind holds references is only recorded at this point, and
      // checkObjectReferences checks it later.
      if (!field->kind().holdsReferences() && !field->check(member.toJson(), context_)) return false;
      component.fields.emplace_back(field, member);
    }
    return true;
  }

  // --- Pass 2: references and bindings, from the plan ----------------------------------------------

  // Enters the place of a planned object ("/objects/2/children/5"); gives how many steps it entered.
  std::size_t enterObject(const PlannedObject& object) {
    // Ancestors are entered first. Each level adds its list and its index, so a child of a
    // top-level object takes 4 steps, and the caller must leave the same number.
    std::size_t steps =
        object.parent < 0 ? 0 : enterObject(plan_.objects[static_cast<std::size_t>(object.parent)]);
    context_.enter(std::string_view(object.list));
    context_.enter(object.listIndex);
    return steps + 2;
  }

  bool checkReferences() {
    for (std::size_t o = 0; o < plan_.objects.size(); ++o) {
      const PlannedObject& object = plan_.objects[o];
      // Objects with neither events nor reference fields are skipped, which saves rebuilding their
      // place.
      bool waiting = false;
      for (const PlannedComponent& c : object.components) {
        waiting = waiting || c.events;
        for (const auto& [field, value] : c.fields) waiting = waiting || field->kind().holdsReferences();
      }
      if (!waiting) continue;
      // The walk crosses from one file to another, so the file named in messages has to follow the
      // object.
      current_ = object.document;
      const std::size_t steps = enterObject(object);
      const bool ok = checkObjectReferences(o);
      // Runs after a failure too, so that enters and leaves stay balanced.
      for (std::size_t i = 0; i < steps; ++i) context_.leave();
      if (!ok) return false;
    }
    return true;
  }

  bool checkObjectReferences(std::size_t object) {
    PlaceGuard place(context_, "components");
    for (std::size_t i = 0; i < plan_.objects[object].components.size(); ++i) {
      PlaceGuard item(context_, i);
      const PlannedComponent& component = plan_.objects[object].components[i];
      {
        PlaceGuard fields(context_, "fields");
        for (const auto& [field, value] : component.fields) {
          // The remaining fields were already checked in the first pass.
          if (!field->kind().holdsReferences()) continue;
          PlaceGuard key(context_, field->name());
          if (!field->check(value.toJson(), context_)) return false;
        }
      }
      if (!component.events) continue;
      PlaceGuard events(context_, "events");
      for (const auto& [key, calls] : component.events->items()) {
        PlaceGuard name(context_, key);
        if (!checkEvent(key, calls, object, i)) return false;
      }
    }
    return true;
  }

  // Checks the calls of one event and adds one binding to the plan, even when the list is empty.
  // The binding names its control by object index and component position, as no component exists
  // yet.
  bool checkEvent(const std::string& name, const json& calls, std::size_t object, std::size_t index) {
    const ComponentInfo& type = *plan_.objects[object].components[index].type;
    PlannedBinding binding;
    binding.object = static_cast<int>(object);
    binding.component = index;
    binding.event = type.event(name);
    if (!binding.event) {
      return fail(type.name() + " has no event '" + name + "'" +
                  (type.events().empty() ? " (it is no control)" : ""));
    }
    if (!calls.is_array()) return fail("expected a list of calls, got " + describeJson(calls));
    for (std::size_t i = 0; i < calls.size(); ++i) {
      PlaceGuard item(context_, i);
      PlannedCall call;
      if (!checkCall(calls[i], *binding.event, static_cast<int>(object), call)) return false;
      binding.calls.push_back(call);
    }
    plan_.bindings.push_back(std::move(binding));
    return true;
  }

  int rootOf(int object) const {
    // Two objects belong to the same template exactly when this climb ends at the same index.
    while (plan_.objects[static_cast<std::size_t>(object)].parent >= 0) {
      object = plan_.objects[static_cast<std::size_t>(object)].parent;
    }
    return object;
  }

  // A call's target lives in the scene, or in the control's own template (its copies call into the copy).
  bool checkCall(const json& value, const EventInfo& event, int control, PlannedCall& call) {
    if (!value.is_object())
      return fail("expected a call {object, component, action}, got " + describeJson(value));
    const json* objectPath = nullptr;
    const json* componentName = nullptr;
    const json* actionName = nullptr;
    bool inTemplate = false;
    // Keys may come in any order, so this loop only collects pointers and the checks follow once
    // all are known.
    for (const auto& [key, member] : value.items()) {
      if (key == "object" || key == "template") {
        if (objectPath) return fail("a call names either \"object\" or \"template\", not both");
        objectPath = &member;
        inTemplate = key == "template";
      } else if (key == "component") {
        componentName = &member;
      } else if (key == "action") {
        actionName = &member;
      } else if (key == "argument") {
        // Later code tests the pointer and not the value, so "argument": null counts as an
        // argument that was given.
        call.argument = &member;
      } else {
        PlaceGuard place(context_, key);
        return fail("unknown key '" + key + "' (a call has object, component, action, argument)");
      }
    }
    if (!componentName || !actionName) {
      return fail("a call names its \"component\" and \"action\", and the \"object\" that holds it");
    }
    if (!objectPath) {
      // No object: the call goes to the first live component of the type when the control is used
      // (a truck spawned at start, the one advertising manager that lives on).
      PlaceGuard place(context_, "component");
      bool isTransform = false;
      // Sets call.type but no object index; the build recognises this case by a negative
      // call.object.
      if (!context_.namedType(*componentName, call.type, isTransform)) return false;
      if (isTransform) return fail("Transform has no actions");
      return checkAction(*actionName, event, call);
    }
    NamedTarget target;
    {
      PlaceGuard place(context_, inTemplate ? "template" : "object");
      if (!objectPath->is_string()) {
        return fail("expected a path such as \"Canvas/Panel\", got " + describeJson(*objectPath));
      }
      // The call's "template" key is rewritten into the {"template": path} form that references
      // use, so one lookup serves both.
      if (!context_.name(inTemplate ? json{{"template", *objectPath}} : *objectPath, target)) return false;
      // A control at "Truck/Button" may call "Truck/Body", as both have the root "Truck". A
      // control in the live scene or in another template has a different root and is refused.
      if (inTemplate && rootOf(target.object) != rootOf(control)) {
        return fail("a call reaches into a template only from a control of that template");
      }
    }
    const PlannedObject& object = plan_.objects[static_cast<std::size_t>(target.object)];
    {
      PlaceGuard place(context_, "component");
      bool isTransform = false;
      if (!context_.namedType(*componentName, call.type, isTransform)) return false;
      if (isTransform) return fail("Transform has no actions");
      bool present = false;
      // Having the type present in the plan is what lets builtComponent find a target during the
      // build.
      for (const PlannedComponent& c : object.components) present = present || c.type == call.type;
      if (!present) return fail("'" + object.path + "' has no " + call.type->name());
    }
    call.object = target.object;
    return checkAction(*actionName, event, call);
  }

  // The action of a call, and how it gets its argument.
  bool checkAction(const json& actionName, const EventInfo& event, PlannedCall& call) {
    {
      PlaceGuard place(context_, "action");
      if (!actionName.is_string()) return fail("expected an action's name, got " + describeJson(actionName));
      call.action = call.type->action(actionName.get_ref<const std::string&>());
      if (!call.action) {
        return fail(call.type->name() + " has no action '" + actionName.get<std::string>() + "'");
      }
    }
    const ActionInfo& action = *call.action;
    if (call.argument) {
      PlaceGuard place(context_, "argument");
      if (!action.argumentType()) return fail("'" + action.name() + "' takes no argument");
      BoundCall scratch;
      // Tries the argument against the action and throws the result away; the build binds it
      // again.
      return action.bind(*call.argument, context_, scratch);
    }
    // An action without an argument fits any event, and the event's value is simply not passed on.
    if (!action.argumentType()) return true;
    // The types must be identical, with no conversion: an event carrying an int does not fit an
    // action that takes a float, unless the call gives a fixed argument.
    if (event.valueType() && *event.valueType() == *action.argumentType()) {
      call.passesValue = true;
      return true;
    }
    PlaceGuard place(context_, "action");
    return fail(
        "'" + action.name() + "' takes " + withArticle(registry().typeName(*action.argumentType())) +
        " but '" + event.name() + "' carries " +
        (event.valueType() ? withArticle(registry().typeName(*event.valueType())) : std::string("no value")) +
        "; give an \"argument\"");
  }

  ScenePlan& plan_;
  // Only a reference, so the reader must outlive the checker.
  const IncludeReader& includes_;
  PlanContext context_;
  const ValueKind<glm::vec3>& vec3Kind_;
  // Index of the document being checked, used by message() and copied into each planned object.
  std::size_t current_ = 0;
  // Include depth of each document, in the same order as plan_.files.
  std::vector<int> depths_;
  std::string syntaxError_;
};

}  // namespace

// Gives a finished plan that can no longer be changed, or null with the message in `error`, which
// stays untouched on success. The plan holds a bare pointer to the registry, so the registry must
// outlive it.
std::shared_ptr<const ScenePlan> checkScene(const ComponentRegistry& registry, std::string_view text,
                                            const std::string& fileName, const IncludeReader& includes,
                                            std::string& error) {
  auto plan = std::make_shared<ScenePlan>();
  plan->registry = &registry;
  SceneChecker checker(*plan, includes);
  bool ok = false;
  try {
    ok = checker.run(text, fileName);
  } catch (const std::exception& e) {
    // A fault of the loader itself, never of the file: said plainly rather than crashing the game.
    error = fileName + ": internal error of the scene loader: " + e.what();
    return nullptr;
  }
  if (ok) return plan;
  // A syntax error goes first, because context_ holds no message in that case.
  error = checker.syntaxError().empty() ? checker.message() : checker.syntaxError();
  return nullptr;
}

}  // namespace engine
