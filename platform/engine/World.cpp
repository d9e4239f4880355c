#include "platform/engine/World.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/TypeName.h"

namespace engine {

namespace {

const char* callbackName(Callback callback) {
  static constexpr const char* names[] = {
      "onCreate",      "onSwitchOn",     "onStart",        "onFrame",      "onLateFrame",
      "onPhysicsStep", "onTriggerBegin", "onTriggerTouch", "onTriggerEnd", "onCollisionBegin",
      "beforeDrawn",   "onSwitchOff",    "onRemove",       "onAppPause"};
  static_assert(std::size(names) == static_cast<std::size_t>(Callback::count));
  return names[static_cast<std::size_t>(callback)];
}

std::unique_ptr<prefs::PrefStore> openStore(const WorldOptions& options, Log& log,
                                            prefs::PrefErrorSink also) {
  if (options.prefsFile.empty()) return std::make_unique<prefs::PrefStore>();
  return std::make_unique<prefs::PrefStore>(options.prefsFile,
                                            [&log, also = std::move(also)](std::string_view line) {
                                              log.error(line);
                                              if (also) also("error: " + std::string(line));
                                            });
}

}  // namespace

World::World(WorldOptions options, prefs::PrefErrorSink storeLines)
    : prefs_(openStore(options, log_, std::move(storeLines))),
      random_(options.seed),
      scenes_(*this),
      application_(*this) {}

void World::missingBackend(const std::type_info& type) {
  throw std::logic_error("no " + plainTypeName(type) + " installed in this world");
}

void World::refuseSecond(const std::type_info& type) {
  throw std::logic_error("a " + plainTypeName(type) + " is installed in this world already");
}

World::~World() {
  for (const auto& object : objects_) {
    if (object->isAlive() && !object->transform().parent()) destroyObject(*object);
  }
  for (const auto& object : templates_) {
    if (object->isAlive()) destroyObject(*object);
  }
  for (RoutineSlot& slot : routines_) slot.finished = true;
  dropFinishedRoutines();
  compact();
}

// --- Objects ---------------------------------------------------------------------------------------

SceneObject& World::newObject(std::string name, Transform* parent, bool asTemplate) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  object.id_ = nextId_--;
  object.template_ = asTemplate || (parent && parent->object().template_);
  (object.template_ ? templates_ : objects_).push_back(std::move(owned));
  // Room for the placement and two more components in malloc's smallest block: no growing for most.
  object.components_.reserve(3);
  if (parent) object.effectiveActive_ = parent->object().effectiveActive_;
  attach(object, std::make_unique<Transform>(), componentTypeOf<Transform>());
  if (parent) {
    object.transform_->parent_ = parent;
    parent->children_.push_back(object.transform_);
  }
  return object;
}

SceneObject& World::createObject(std::string name, Transform* parent) {
  return newObject(std::move(name), parent, false);
}

SceneObject& World::createTemplate(std::string name) {
  return newObject(std::move(name), nullptr, true);
}

void World::attach(SceneObject& object, std::unique_ptr<Component> owned, const ComponentType& type) {
  Component& component = *owned;
  component.object_ = &object;
  component.type_ = &type;
  component.id_ = nextId_--;
  if (!object.transform_) object.transform_ = static_cast<Transform*>(&component);
  object.components_.push_back(std::move(owned));
  if (object.template_) return;
  if (assemblyDepth_ > 0) {
    assembled_.push_back(&component);
  } else if (object.effectiveActive_) {
    wake(component);
    enable(component);
  }
}

SceneObject& World::copyHierarchy(const SceneObject& original, Transform* parent, CloneMap& map) {
  SceneObject& copy = newObject(original.name_, parent, false);
  copy.tag_ = original.tag_;
  copy.ownActive_ = original.ownActive_;
  copy.effectiveActive_ = copy.ownActive_ && (!parent || parent->object().effectiveActive_);
  Transform& from = *original.transform_;
  Transform& to = *copy.transform_;
  to.localPosition_ = from.localPosition_;
  to.localRotation_ = from.localRotation_;
  to.localScale_ = from.localScale_;
  copyParts(original, copy, map);
  return copy;
}

void World::copyParts(const SceneObject& original, SceneObject& copy, CloneMap& map) {
  const Transform& from = *original.transform_;
  Transform& to = *copy.transform_;
  map[&original] = &copy;
  map[&from] = &to;
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    const Component& component = *original.components_[i];
    if (!component.isAlive()) continue;
    std::unique_ptr<Component> clone = component.type_->clone(component);
    if (!clone) {
      log_.error(fmt::format("a component of '{}' cannot be copied", original.name_));
      continue;
    }
    map[&component] = clone.get();
    attach(copy, std::move(clone), *component.type_);
  }
  for (Transform* child : from.children_) {
    if (child->object().isAlive()) copyHierarchy(child->object(), &to, map);
  }
}

SceneObject& World::copyOf(const SceneObject& original, Transform* parent) {
  beginAssembly();
  CloneMap map;
  SceneObject& copy = copyHierarchy(original, parent, map);
  fixCopies(map);
  endAssembly();
  return copy;
}

void World::copyOnto(const SceneObject& original, SceneObject& target) {
  beginAssembly();
  CloneMap map;
  copyParts(original, target, map);
  fixCopies(map);
  endAssembly();
}

void World::fixCopies(const CloneMap& map) {
  if (!cloneFixup_) return;
  for (const auto& [from, to] : map) {
    if (auto* component = dynamic_cast<Component*>(to)) cloneFixup_(*component, map);
  }
}

SceneObject& World::copyOf(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent) {
  beginAssembly();
  SceneObject& copy = copyOf(original, parent);
  copy.transform().setPose(position, rotation);
  endAssembly();
  return copy;
}

void World::keepAcrossLoads(SceneObject& object) {
  object.transform().root().object().survivesLoads_ = true;
}

// --- Lookups ---------------------------------------------------------------------------------------

SceneObject* World::findTagged(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->isAlive() && object->effectiveActive_ && object->tag_ == tag) return object.get();
  }
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& object : objects_) {
    if (object->isAlive() && object->effectiveActive_ && object->tag_ == tag) found.push_back(object.get());
  }
  return found;
}

SceneObject* World::find(std::string_view nameOrPath) const {
  std::size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& object : objects_) {
    if (!object->isAlive() || !object->effectiveActive_ || object->name_ != first) continue;
    if (slash == std::string_view::npos) return object.get();
    if (object->transform_->parent_) continue;  // a path starts at a root object
    Transform* found = object->transform_->find(nameOrPath.substr(slash + 1));
    if (found && found->object().effectiveActive_) return &found->object();
  }
  return nullptr;
}

// --- Activation and lifecycle ----------------------------------------------------------------------

void World::refreshActive(SceneObject& object, std::vector<SceneObject*>& woke,
                          std::vector<SceneObject*>& slept) {
  Transform* parent = object.transform_->parent_;
  bool active = object.ownActive_ && (!parent || parent->object().effectiveActive_);
  if (active != object.effectiveActive_) {
    object.effectiveActive_ = active;
    (active ? woke : slept).push_back(&object);
  }
  for (Transform* child : object.transform_->children_) refreshActive(child->object(), woke, slept);
}

void World::setActive(SceneObject& object, bool active) {
  object.ownActive_ = active;
  std::vector<SceneObject*> woke;
  std::vector<SceneObject*> slept;
  refreshActive(object, woke, slept);
  if (object.template_ || !object.isAlive()) return;
  for (SceneObject* o : slept) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      disable(c);
      stopRoutines(c);
    }
  }
  for (SceneObject* o : woke) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (assemblyDepth_ > 0) {
        assembled_.push_back(&c);
      } else {
        wake(c);
        enable(c);
      }
    }
  }
}

void World::setEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  if (enabled) {
    enable(component);
  } else {
    disable(component);
  }
}

void World::wake(Component& component) {
  if (component.created_ || !component.isAlive() || !component.object_->effectiveActive_) return;
  component.created_ = true;
  if (component.type_->has(Callback::onAppPause)) pauseListeners_.push_back(&component);
  if (component.type_->has(Callback::onCreate))
    guarded(component, Callback::onCreate, [](Component& c) { c.onCreate(); });
}

void World::enable(Component& component) {
  if (!component.isAlive() || component.live_ || !component.enabled_ || !component.created_ ||
      !component.object_->effectiveActive_) {
    return;
  }
  component.live_ = true;
  if (!liveLists_.empty()) {
    std::uint32_t joins = liveListsOf(component) & ~component.liveLists_;
    for (std::size_t i = 0; joins != 0; ++i, joins >>= 1) {
      if (joins & 1u) liveLists_[i]->add(component);
    }
  }
  countContactListener(component, 1);
  if (component.type_->has(Callback::onSwitchOn)) {
    guarded(component, Callback::onSwitchOn, [](Component& c) { c.onSwitchOn(); });
  }
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    pendingStarts_.push_back(&component);
  }
}

void World::countContactListener(Component& component, int change) {
  constexpr CallbackMask triggers = callbackBit(Callback::onTriggerBegin) |
                                    callbackBit(Callback::onTriggerTouch) |
                                    callbackBit(Callback::onTriggerEnd);
  if (component.type_->callbacks & triggers) component.object_->triggerListeners_ += change;
  if (component.type_->has(Callback::onCollisionBegin)) {
    component.object_->collisionListeners_ += change;
    collisionListeners_ += change;
  }
}

void World::disable(Component& component) {
  if (!component.live_) return;
  component.live_ = false;
  for (std::uint32_t i = 0, lists = component.liveLists_; lists != 0; ++i, lists >>= 1) {
    if (lists & 1u) liveLists_[i]->markStale();
  }
  countContactListener(component, -1);
  if (component.type_->has(Callback::onSwitchOff)) {
    guarded(component, Callback::onSwitchOff, [](Component& c) { c.onSwitchOff(); });
  }
}

LiveList& World::liveList(const std::type_info& type, LiveList::Test test) const {
  for (const auto& list : liveLists_) {
    if (list->type() == type) return *list;
  }
  constexpr std::size_t maxLists = 32;  // one bit each in Component::liveLists_
  if (liveLists_.size() == maxLists) throw std::logic_error("a world keeps live lists of at most 32 types");
  LiveList& list =
      *liveLists_.emplace_back(std::make_unique<LiveList>(type, test, static_cast<int>(liveLists_.size())));
  liveListsByType_.clear();
  for (const auto& object : objects_) {
    for (const auto& c : object->components_) {
      if (c->live_ && list.holds(*c)) list.add(*c);
    }
  }
  return list;
}

std::uint32_t World::liveListsOf(const Component& component) {
  auto [entry, added] = liveListsByType_.try_emplace(component.type_, 0);
  if (added) {
    for (const auto& list : liveLists_) {
      if (list->holds(component)) entry->second |= list->bit();
    }
  }
  return entry->second;
}

void World::endAssembly() {
  if (--assemblyDepth_ > 0) return;
  std::vector<Component*> assembled = std::move(assembled_);
  assembled_.clear();
  for (Component* c : assembled) wake(*c);
  for (Component* c : assembled) enable(*c);
}

// --- The frame -------------------------------------------------------------------------------------

template <class Fn>
void World::guarded(Component& component, Callback callback, Fn&& call) {
  guardedCall([&] { call(component); },
              [&] { return fmt::format("{} on '{}'", callbackName(callback), component.name()); });
}

template <class Fn, class What>
bool World::guardedCall(Fn&& call, What&& what) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    log_.error(fmt::format("{} failed: {}", what(), e.what()));
  } catch (...) {
    log_.error(fmt::format("{} failed", what()));
  }
  return false;
}

template <class Fn>
void World::dispatch(std::vector<Component*>& list, Callback callback, Fn&& call) {
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    Component* component = list[i];
    if (component->live_) guarded(*component, callback, call);
  }
}

void World::runStarts() {
  // Components enabled by a start step start in the same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i];
    if (!component) continue;
    if (!component->isAlive() || component->started_) {
      pendingStarts_[i] = nullptr;
      continue;
    }
    if (!component->live_) continue;  // disabled again: starts once it is enabled
    pendingStarts_[i] = nullptr;
    component->started_ = true;
    component->startQueued_ = false;
    const ComponentType& type = *component->type_;
    if (type.has(Callback::onFrame)) frameSteps_.push_back(component);
    if (type.has(Callback::onLateFrame)) lateFrameSteps_.push_back(component);
    if (type.has(Callback::onPhysicsStep)) physicsSteps_.push_back(component);
    if (type.has(Callback::onStart))
      guarded(*component, Callback::onStart, [](Component& c) { c.onStart(); });
  }
  std::erase(pendingStarts_, nullptr);
}

void World::runPhysics(float scaledSeconds) {
  time_.physicsAccumulator += scaledSeconds;
  const double stepLength = time_.physicsStep;
  if (stepLength <= 0.0) return;
  // The small tolerance keeps e.g. 5 frames of 0.004 s from missing a 0.02 s step by rounding.
  for (int steps = 0; time_.physicsAccumulator + 1e-9 >= stepLength; ++steps) {
    if (steps == time_.maxPhysicsStepsPerFrame) {
      time_.physicsAccumulator = std::fmod(time_.physicsAccumulator, stepLength);
      break;
    }
    time_.physicsAccumulator -= stepLength;
    time_.physicsTime += stepLength;
    dispatch(physicsSteps_, Callback::onPhysicsStep, [](Component& c) { c.onPhysicsStep(); });
    for (const auto& s : backends_) s->stepPhysics(*this, time_.physicsStep);
  }
  if (time_.physicsAccumulator < 0.0) time_.physicsAccumulator = 0.0;
}

void World::step(float frameSeconds) {
  frameSeconds = std::max(frameSeconds, 0.0f);
  time_.realFrameTime = frameSeconds;
  time_.frameTime = frameSeconds * std::max(time_.timeScale, 0.0f);
  time_.realTime += frameSeconds;
  time_.time += time_.frameTime;
  inFrame_ = true;

  for (const auto& s : backends_) s->sampleInput(*this);
  runStarts();
  runPhysics(time_.frameTime);
  for (const auto& s : backends_) s->beforeFrame(*this);
  dispatch(frameSteps_, Callback::onFrame, [](Component& c) { c.onFrame(); });
  resumeRoutines(RoutinePhase::afterFrame);
  dispatch(lateFrameSteps_, Callback::onLateFrame, [](Component& c) { c.onLateFrame(); });
  for (const auto& s : backends_) s->render(*this);
  setCurrentCamera(nullptr);
  resumeRoutines(RoutinePhase::frameEnd);
  runDestroys();
  compact();
  ++time_.frame;
  inFrame_ = false;

  if (scenes_.pending_ >= 0) {
    int index = std::exchange(scenes_.pending_, -1);
    buildScene(index);
  }
}

void World::sendContact(Callback phase, SceneObject& receiver, Collider& other) {
  for (std::size_t i = 0, n = receiver.components_.size(); i < n; ++i) {
    Component& c = *receiver.components_[i];
    if (!c.live_ || !c.type_->has(phase)) continue;
    guarded(c, phase, [phase, &other](Component& target) {
      if (phase == Callback::onTriggerBegin) target.onTriggerBegin(other);
      if (phase == Callback::onTriggerTouch) target.onTriggerTouch(other);
      if (phase == Callback::onTriggerEnd) target.onTriggerEnd(other);
      if (phase == Callback::onCollisionBegin) target.onCollisionBegin(other);
    });
  }
}

void World::sendBeforeDrawn(SceneObject& object) {
  for (std::size_t i = 0, n = object.components_.size(); i < n; ++i) {
    Component& c = *object.components_[i];
    if (c.live_ && c.type_->has(Callback::beforeDrawn)) {
      guarded(c, Callback::beforeDrawn, [](Component& target) { target.beforeDrawn(); });
    }
  }
}

void World::sendAppPause(bool paused) {
  dispatch(pauseListeners_, Callback::onAppPause, [paused](Component& c) { c.onAppPause(paused); });
}

// --- Routines --------------------------------------------------------------------------------------

RoutineHandle World::startRoutine(Component& owner, Routine routine) {
  if (!owner.isAlive() || !owner.object_->effectiveActive_) {
    log_.error(fmt::format("a routine of '{}' cannot start while its object is inactive", owner.name()));
    return {};
  }
  int id = nextRoutineId_++;
  routines_.push_back(RoutineSlot{id, &owner, routine.release(), 0, 0.0, false});
  resume(routines_.size() - 1);
  return RoutineHandle{id};
}

void World::resume(std::size_t index) {
  Routine::CoroutineHandle handle = routines_[index].handle;
  handle.resume();
  RoutineSlot& slot = routines_[index];  // the list may have grown meanwhile
  auto& promise = handle.promise();
  if (promise.error) {
    guardedCall([&] { std::rethrow_exception(std::exchange(promise.error, nullptr)); },
                [&] { return routineName(slot); });
    slot.finished = true;
    return;
  }
  if (handle.done()) {
    slot.finished = true;
    return;
  }
  // Between frames, "the next frame" is the coming one.
  slot.frame = inFrame_ ? time_.frame : time_.frame - 1;
  if (const auto* w = std::get_if<Sleep>(&promise.wait)) slot.deadline = time_.time + w->seconds;
  if (const auto* w = std::get_if<SleepReal>(&promise.wait)) {
    slot.deadline = time_.realTime + w->seconds;
  }
}

std::string World::routineName(const RoutineSlot& slot) {
  return fmt::format("a routine of '{}'", slot.owner->name());
}

void World::resumeRoutines(RoutinePhase phase) {
  for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
    RoutineSlot& slot = routines_[i];
    if (slot.finished) continue;
    const Wait& wait = slot.handle.promise().wait;
    bool due = false;
    if (std::holds_alternative<FrameEnd>(wait)) {
      due = phase == RoutinePhase::frameEnd;
    } else if (phase == RoutinePhase::afterFrame && slot.frame < time_.frame) {
      if (std::holds_alternative<NextFrame>(wait)) due = true;
      if (std::holds_alternative<Sleep>(wait)) due = time_.time >= slot.deadline;
      if (std::holds_alternative<SleepReal>(wait)) due = time_.realTime >= slot.deadline;
      if (const auto* until = std::get_if<WaitUntil>(&wait)) {
        if (!guardedCall([&] { due = !until->done || until->done(); }, [&] { return routineName(slot); })) {
          slot.finished = true;
        }
      }
    }
    if (due && !slot.finished) resume(i);
  }
  dropFinishedRoutines();
}

void World::stopRoutine(RoutineHandle handle) {
  for (RoutineSlot& slot : routines_) {
    if (slot.id == handle.id) slot.finished = true;
  }
}

void World::stopRoutines(const Component& owner) {
  for (RoutineSlot& slot : routines_) {
    if (slot.owner == &owner) slot.finished = true;
  }
}

void World::dropFinishedRoutines() {
  std::erase_if(routines_, [](RoutineSlot& slot) {
    if (slot.finished) slot.handle.destroy();
    return slot.finished;
  });
}

// --- Destroying ------------------------------------------------------------------------------------

void World::destroy(Referable& target, float delaySeconds) {
  if (!target.isAlive()) return;
  if (delaySeconds <= 0.0f) {
    pendingDestroys_.emplace_back(&target);
    return;
  }
  double due = time_.time + delaySeconds;
  for (DelayedDestroy& delayed : delayedDestroys_) {
    if (delayed.target.get() == &target) {
      delayed.due = std::min(delayed.due, due);
      return;
    }
  }
  delayedDestroys_.push_back(DelayedDestroy{Handle<Referable>(&target), due});
}

void World::destroyNow(Referable& target) {
  carryOutDestroy(target);
}

void World::carryOutDestroy(Referable& target) {
  if (!target.isAlive()) return;
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    destroyObject(*object);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    destroyComponent(*component);
  }
}

namespace {
void collectHierarchy(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) collectHierarchy(child->object(), out);
}
}  // namespace

void World::destroyObject(SceneObject& object) {
  if (!object.isAlive()) return;
  std::vector<SceneObject*> hierarchy;
  collectHierarchy(object, hierarchy);
  for (SceneObject* o : hierarchy) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) disable(*o->components_[i]);
  }
  for (SceneObject* o : hierarchy) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.created_ && c.isAlive() && c.type_->has(Callback::onRemove)) {
        guarded(c, Callback::onRemove, [](Component& target) { target.onRemove(); });
      }
    }
  }
  for (SceneObject* o : hierarchy) {
    for (const auto& c : o->components_) {
      stopRoutines(*c);
      c->live_ = false;
      c->markDestroyed();
    }
    o->markDestroyed();
  }
  if (Transform* parent = object.transform_->parent_) std::erase(parent->children_, object.transform_);
  object.transform_->parent_ = nullptr;
  needsCompaction_ = true;
}

void World::destroyComponent(Component& component) {
  if (component.object_->transform_ == &component) {
    log_.error(
        fmt::format("the placement of '{}' cannot be removed; destroy the object instead", component.name()));
    return;
  }
  disable(component);
  if (component.created_ && component.type_->has(Callback::onRemove)) {
    guarded(component, Callback::onRemove, [](Component& c) { c.onRemove(); });
  }
  stopRoutines(component);
  component.live_ = false;
  component.markDestroyed();
  needsCompaction_ = true;
}

void World::runDestroys() {
  std::vector<Handle<Referable>> due;
  std::erase_if(delayedDestroys_, [&](DelayedDestroy& delayed) {
    if (!delayed.target) return true;
    if (time_.time < delayed.due) return false;
    due.push_back(delayed.target);
    return true;
  });
  for (const Handle<Referable>& target : due) {
    if (Referable* e = target.get()) carryOutDestroy(*e);
  }
  // Destroy callbacks may ask for more destroys; they happen in this frame too.
  for (int round = 0; round < 16 && !pendingDestroys_.empty(); ++round) {
    std::vector<Handle<Referable>> asked = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (const Handle<Referable>& target : asked) {
      if (Referable* e = target.get()) carryOutDestroy(*e);
    }
  }
}

void World::compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  auto dead = [](Component* c) { return c && !c->isAlive(); };
  for (auto* list :
       {&frameSteps_, &lateFrameSteps_, &physicsSteps_, &pauseListeners_, &pendingStarts_, &assembled_}) {
    std::erase_if(*list, dead);
  }
  for (const auto& list : liveLists_) list->tidy();
  dropFinishedRoutines();
  for (auto* objects : {&objects_, &templates_}) {
    for (auto& object : *objects) {
      if (!object->isAlive()) continue;
      auto& components = object->components_;
      for (auto& c : components) {
        if (!c->isAlive()) componentGraveyard_.push_back(std::move(c));
      }
      std::erase(components, nullptr);
    }
    std::erase_if(*objects, [this](std::unique_ptr<SceneObject>& object) {
      if (object->isAlive()) return false;
      graveyard_.push_back(std::move(object));
      return true;
    });
  }
  componentGraveyard_.clear();
  graveyard_.clear();
}

// --- Scenes ----------------------------------------------------------------------------------------

bool World::loadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= scenes_.sceneCount()) {
    log_.error(fmt::format("no scene at build index {}", buildIndex));
    return false;
  }
  return buildScene(buildIndex);
}

bool World::loadSceneNow(std::string_view name) {
  int index = scenes_.indexOf(name);
  if (index < 0) {
    log_.error(fmt::format("no scene named '{}' in the build list", name));
    return false;
  }
  return buildScene(index);
}

void World::unloadScene() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& object = *objects_[i];
    if (object.isAlive() && !object.survivesLoads_ && !object.transform_->parent_) destroyObject(object);
  }
  for (std::size_t i = 0; i < templates_.size(); ++i) {
    if (templates_[i]->isAlive()) destroyObject(*templates_[i]);
  }
  currentCamera_.reset();
  compact();
}

bool World::buildScene(int buildIndex) {
  const SceneEntry& entry = scenes_.scenes_[static_cast<std::size_t>(buildIndex)];
  std::string error;
  SceneBuilder builder = entry.source ? entry.source->prepare(error) : SceneBuilder();
  if (!builder) {
    log_.error(
        fmt::format("scene '{}' cannot be loaded: {}", entry.name, error.empty() ? "no source" : error));
    return false;
  }
  prefs_->save();
  unloadScene();
  for (const auto& s : backends_) s->sceneUnloaded(*this);
  scenes_.active_ = buildIndex;
  beginAssembly();
  try {
    builder(*this);
  } catch (const std::exception& e) {
    log_.error(fmt::format("scene '{}' failed while being built: {}", entry.name, e.what()));
  }
  endAssembly();
  return true;
}

}  // namespace engine
