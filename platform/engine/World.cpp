/*
 * Owns the objects, templates and components of a running game and drives their lifecycle, frame
 * steps, destruction and scene changes. A component is attached, woken once, enabled and disabled
 * any number of times, and started at the beginning of a step; only then does it join the frame
 * and physics lists. Between beginAssembly and endAssembly waking is put off, so a whole scene
 * exists before its callbacks run. Destroyed things stay in memory until compact drops the
 * pointers to them and frees them. Callbacks can create objects and components, which is why many
 * loops go by index and set their flags before calling out.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/Guarded.h"
#include "platform/engine/TypeName.h"

namespace engine {

namespace {

// The store's error sink keeps a reference to `log`, so the log has to outlive the store. Without
// a file name the store is made without a file or a sink.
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

// Objects are destroyed from their roots, then templates, and the routines are stopped; compact
// comes last because it frees the memory the earlier steps still use.
World::~World() {
  for (const auto& object : objects_) {
    if (object->isAlive() && !object->transform().parent()) removals_.destroyObject(*object);
  }
  for (const auto& object : templates_) {
    if (object->isAlive()) removals_.destroyObject(*object);
  }
  routines_.stopAll();
  routines_.dropFinished();
  compact();
}

// --- Objects ---------------------------------------------------------------------------------------

SceneObject& World::newObject(std::string name, Transform* parent, bool asTemplate) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  // Ids count down and are shared by objects and components: if the next id is -10, the object
  // gets -10 and its Transform -11.
  object.id_ = nextId_--;
  // Anything created below a template is a template too, whatever the caller asked for.
  object.template_ = asTemplate || (parent && parent->object().template_);
  (object.template_ ? templates_ : objects_).push_back(std::move(owned));
  // Room for the placement and two more components in malloc's smallest block: no growing for most.
  object.components_.reserve(3);
  // Must come before attach, which wakes the Transform at once if the object counts as active;
  // under an inactive parent it has to stay asleep.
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
  // The first component attached is taken to be the Transform without a check, so newObject must
  // attach it before any other.
  if (!object.transform_) object.transform_ = static_cast<Transform*>(&component);
  object.components_.push_back(std::move(owned));
  // Template components get no callbacks. On an inactive object outside assembly nothing happens
  // either, until setActive wakes the component.
  if (object.template_) return;
  if (assemblyDepth_ > 0) {
    assembled_.push_back(&component);
  } else if (object.effectiveActive_) {
    wake(component);
    enable(component);
  }
}

SceneObject& World::copyOf(const SceneObject& original, Transform* parent) {
  return copier_.copyOf(original, parent);
}

SceneObject& World::copyOf(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent) {
  return copier_.copyOf(original, position, rotation, parent);
}

void World::copyOnto(const SceneObject& original, SceneObject& target) {
  copier_.copyOnto(original, target);
}

void World::keepAcrossLoads(SceneObject& object) {
  // The mark goes on the root because unloadScene looks at roots only; keeping a child therefore
  // keeps its whole tree.
  object.transform().root().object().survivesLoads_ = true;
}

// --- Lookups ---------------------------------------------------------------------------------------

SceneObject* World::findTagged(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->isAlive() && object->effectiveActive_ && object->tag_ == tag) return object.get();
  }
  return nullptr;
}

// Leaves out inactive objects and templates; the result follows the order of creation and is empty
// when nothing matches.
std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& object : objects_) {
    if (object->isAlive() && object->effectiveActive_ && object->tag_ == tag) found.push_back(object.get());
  }
  return found;
}

// "Canvas/Panel/Label" looks for a root "Canvas" and then for "Panel/Label" below it, trying the
// next root of that name if this fails. A name without a slash matches an object at any depth.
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
  // The parent's state is already up to date here, as the walk goes from the top down. A child
  // switched off itself stays inactive when its parent comes back.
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
  // Settles the state of the whole tree before the first callback, so that no callback sees it
  // half switched.
  refreshActive(object, woke, slept);
  if (object.template_ || !object.isAlive()) return;
  for (SceneObject* o : slept) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      disable(c);
      // Switching the object off stops the component's routines; setEnabled(false) calls only
      // disable and leaves them alone.
      routines_.stopOwnedBy(c);
    }
  }
  for (SceneObject* o : woke) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (assemblyDepth_ > 0) {
        // A component may end up in the list twice, which does no harm: wake and enable skip what
        // is already done.
        assembled_.push_back(&c);
      } else {
        wake(c);
        enable(c);
      }
    }
  }
}

// The flag is kept even if the component cannot go live yet; enable then returns early, and waking
// the object later picks the flag up.
void World::setEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  if (enabled) {
    enable(component);
  } else {
    disable(component);
  }
}

// Does not look at `enabled_`, so onCreate also runs for a switched-off component on an active
// object. `created_` is set before the callback and keeps it to a single run.
void World::wake(Component& component) {
  if (component.created_ || !component.isAlive() || !component.object_->effectiveActive_) return;
  component.created_ = true;
  if (component.type_->has(Callback::onAppPause)) pauseListeners_.push_back(&component);
  if (component.type_->has(Callback::onCreate))
    guarded(log_, component, Callback::onCreate, [](Component& c) { c.onCreate(); });
}

void World::enable(Component& component) {
  if (!component.isAlive() || component.live_ || !component.enabled_ || !component.created_ ||
      !component.object_->effectiveActive_) {
    return;
  }
  component.live_ = true;
  if (!liveLists_.empty()) {
    // Picks the lists that fit the component but do not hold it yet. With fitting lists 101 and
    // membership 001 in binary, 100 remains and list 2 takes it. As disable leaves the membership
    // bits alone, quickly switching off and on adds no duplicate.
    std::uint32_t joins = liveListsOf(component) & ~component.liveLists_;
    for (std::size_t i = 0; joins != 0; ++i, joins >>= 1) {
      if (joins & 1u) liveLists_[i]->add(component);
    }
  }
  countContactListener(component, 1);
  if (component.type_->has(Callback::onSwitchOn)) {
    guarded(log_, component, Callback::onSwitchOn, [](Component& c) { c.onSwitchOn(); });
  }
  // `startQueued_` stays set while a component waits, so switching it off and on before its start
  // does not queue it again.
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    pendingStarts_.push_back(&component);
  }
}

// A component counts once for triggers however many of the three callbacks it has. The `live_`
// checks in enable and disable pair each +1 with one -1, which keeps the counts from drifting.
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
    guarded(log_, component, Callback::onSwitchOff, [](Component& c) { c.onSwitchOff(); });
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
  // The cached masks lack the new list's bit, so they are dropped and worked out again on demand.
  // Components already live are then added by hand, since enable will not run for them.
  liveListsByType_.clear();
  for (const auto& object : objects_) {
    for (const auto& c : object->components_) {
      if (c->live_ && list.holds(*c)) list.add(*c);
    }
  }
  return list;
}

// The mask is worked out from the first component seen of a type and reused for the others, so the
// test behind a list must depend on the type alone.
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
  // Only the outermost end does the work; with a depth of 2, the inner call leaves 1 and returns.
  if (--assemblyDepth_ > 0) return;
  std::vector<Component*> assembled = std::move(assembled_);
  assembled_.clear();
  // Two passes, so every onCreate in the batch runs before the first onSwitchOn and components can
  // rely on each other being created.
  for (Component* c : assembled) wake(*c);
  for (Component* c : assembled) enable(*c);
}

// --- The frame -------------------------------------------------------------------------------------

template <class Fn>
void World::dispatch(std::vector<Component*>& list, Callback callback, Fn&& call) {
  // The callback lists grow in runStarts and shrink in compact, never while they are walked.
  guardedEach(log_, list, callback, call);
}

// The entry is cleared and `started_` set before onStart runs. A component joins its callback
// lists here, once, so it already takes part in the physics and frame steps of the same frame.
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
      guarded(log_, *component, Callback::onStart, [](Component& c) { c.onStart(); });
  }
  std::erase(pendingStarts_, nullptr);
}

// Runs fixed steps out of the saved-up time: 0.05 s with a 0.02 s step gives two steps and keeps
// 0.01 s for the next frame.
void World::runPhysics(float scaledSeconds) {
  time_.physicsAccumulator += scaledSeconds;
  const double stepLength = time_.physicsStep;
  if (stepLength <= 0.0) return;
  // The small tolerance keeps e.g. 5 frames of 0.004 s from missing a 0.02 s step by rounding.
  for (int steps = 0; time_.physicsAccumulator + 1e-9 >= stepLength; ++steps) {
    if (steps == time_.maxPhysicsStepsPerFrame) {
      // Drops the whole steps that did not fit but keeps the remainder. With a limit of 5 and 0.33
      // s saved up at 0.02 s a step, 0.23 s is left and becomes 0.01 s.
      time_.physicsAccumulator = std::fmod(time_.physicsAccumulator, stepLength);
      break;
    }
    time_.physicsAccumulator -= stepLength;
    time_.physicsTime += stepLength;
    dispatch(physicsSteps_, Callback::onPhysicsStep, [](Component& c) { c.onPhysicsStep(); });
    for (const auto& s : backends_) s->stepPhysics(*this, time_.physicsStep);
  }
  // The tolerance may allow a step that is a hair too early and leave a tiny negative rest.
  if (time_.physicsAccumulator < 0.0) time_.physicsAccumulator = 0.0;
}

void World::step(float frameSeconds) {
  frameSeconds = std::max(frameSeconds, 0.0f);
  time_.realFrameTime = frameSeconds;
  // With a time scale of 0 the frame time is 0 while real time goes on; onFrame is still called.
  time_.frameTime = frameSeconds * std::max(time_.timeScale, 0.0f);
  time_.realTime += frameSeconds;
  time_.time += time_.frameTime;
  inFrame_ = true;

  for (const auto& s : backends_) s->sampleInput(*this);
  runStarts();
  runPhysics(time_.frameTime);
  for (const auto& s : backends_) s->beforeFrame(*this);
  dispatch(frameSteps_, Callback::onFrame, [](Component& c) { c.onFrame(); });
  routines_.resumeDue(RoutineQueue::Phase::afterFrame);
  dispatch(lateFrameSteps_, Callback::onLateFrame, [](Component& c) { c.onLateFrame(); });
  for (const auto& s : backends_) s->render(*this);
  setCurrentCamera(nullptr);
  routines_.resumeDue(RoutineQueue::Phase::frameEnd);
  removals_.runDue();
  compact();
  ++time_.frame;
  inFrame_ = false;

  if (scenes_.pending_ >= 0) {
    // The request is cleared before building, so a load asked for during the build stays pending
    // for the next frame. Waiting until here keeps the scene from being replaced under the frame's
    // own loops.
    int index = std::exchange(scenes_.pending_, -1);
    buildScene(index);
  }
}

void World::sendContact(Callback phase, SceneObject& receiver, Collider& other) {
  // The count is taken once, so components added by a callback do not hear of this contact; access
  // by index survives the list growing.
  for (std::size_t i = 0, n = receiver.components_.size(); i < n; ++i) {
    Component& c = *receiver.components_[i];
    if (!c.live_ || !c.type_->has(phase)) continue;
    guarded(log_, c, phase, [phase, &other](Component& target) {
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
      guarded(log_, c, Callback::beforeDrawn, [](Component& target) { target.beforeDrawn(); });
    }
  }
}

void World::sendAppPause(bool paused) {
  // A listener may make components that listen too: they hear from the next change on.
  for (std::size_t i = 0, n = pauseListeners_.size(); i < n; ++i) {
    Component& c = *pauseListeners_[i];
    if (c.live_)
      guarded(log_, c, Callback::onAppPause, [paused](Component& target) { target.onAppPause(paused); });
  }
}

// --- Destroying ------------------------------------------------------------------------------------

void World::destroy(Referable& target, float delaySeconds) {
  removals_.destroyLater(target, delaySeconds);
}

void World::destroyNow(Referable& target) {
  removals_.destroyNow(target);
}

// The pointer lists are purged before anything is freed, or they would be left dangling. Dead
// things first move to the graveyards, so destructors run only once the containers are in order
// again, components before objects.
void World::compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  auto dead = [](Component* c) { return c && !c->isAlive(); };
  for (auto* list :
       {&frameSteps_, &lateFrameSteps_, &physicsSteps_, &pauseListeners_, &pendingStarts_, &assembled_}) {
    std::erase_if(*list, dead);
  }
  for (const auto& list : liveLists_) list->tidy();
  routines_.dropFinished();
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
  // buildScene indexes the scene list unchecked, so the range has to be checked here.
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
  // The size is read anew on each round, so objects added while others are destroyed are visited
  // too.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& object = *objects_[i];
    if (object.isAlive() && !object.survivesLoads_ && !object.transform_->parent_)
      removals_.destroyObject(object);
  }
  for (std::size_t i = 0; i < templates_.size(); ++i) {
    if (templates_[i]->isAlive()) removals_.destroyObject(*templates_[i]);
  }
  currentCamera_.reset();
  compact();
}

bool World::buildScene(int buildIndex) {
  const SceneEntry& entry = scenes_.scenes_[static_cast<std::size_t>(buildIndex)];
  std::string error;
  // Preparing comes before unloading: if it fails, the present scene stays untouched.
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
    // A build that throws a std::exception leaves what it had made so far. endAssembly still runs,
    // as otherwise the depth would stay above zero and nothing would wake, and the load counts as
    // done.
    log_.error(fmt::format("scene '{}' failed while being built: {}", entry.name, e.what()));
  }
  endAssembly();
  return true;
}

}  // namespace engine
