// Control events call public actions in the order the file gives, with the control's value or a
// fixed argument.

#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

// Loads a scene whose controls have calls bound to them in the file, fires the controls' events
// with invoke, and compares the calls that arrive. The "Game" and "Audio" receivers write to one
// shared journal, so the order across objects can be checked, while a receiver's own calls list
// tells which object was reached. Copies get the journal by hand before they are used. The last
// fixture loads its own small scene, in which the bound call names a component type but no object.
class Bindings : public SceneTest {
 protected:
  void SetUp() override {
    loadFixture("bindings.json");
    component<Receiver>("Game").journal = &journal;
    component<Receiver>("Audio").journal = &journal;
  }
  Panel& panel() { return component<Panel>("Canvas/Controls"); }
  std::vector<std::string> journal;
};

TEST_F(Bindings, AnEventCallsItsActionsInOrderWithFixedArguments) {
  panel().clicked.invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"Game.Ping()", "Audio.SetText(click)", "Game.SetCount(3)"}));
}

TEST_F(Bindings, TheControlsValueReachesActionsThatTakeIt) {
  panel().toggled.invoke(true);
  panel().chosen.invoke(2);
  panel().slid.invoke(0.75f);
  panel().edited.invoke("Kamyoncu");
  panel().dragged.invoke(Pointer{glm::vec2(-4.0f, 1.0f)});
  // The false and the 0.25 differ from the true and 0.75 passed in, so they come from fixed
  // arguments: one event can feed its value to one call and a constant to another. For the drag,
  // the receiver notes just the pointer's x, -4.
  EXPECT_EQ(journal, (std::vector<std::string>{"Game.SetFlag(true)", "Audio.SetFlag(false)", "Audio.Ping()",
                                               "Game.SetCount(2)", "Game.SetLevel(0.750000)",
                                               "Game.SetLevel(0.250000)", "Game.SetText(Kamyoncu)",
                                               "Game.Drag(-4.000000)"}));
}

TEST_F(Bindings, ADestroyedTargetIsSkippedAndTheRestStillRun) {
  // Audio held the middle of the three clicked calls, so its removal must neither stop the list
  // nor change the order of the other two.
  world.destroyNow(*world.find("Audio"));
  panel().clicked.invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"Game.Ping()", "Game.SetCount(3)"}));
}

TEST_F(Bindings, CopiesOfATemplatesControlCallIntoTheirOwnCopy) {
  engine::SceneObject& dialog = *component<Everything>("Spawner").templates.at(0);
  engine::SceneObject& first = world.copyOf(dialog);
  engine::SceneObject& second = world.copyOf(dialog);
  // Both copies write to the journal, so a call that reached the wrong copy would show there too.
  for (engine::SceneObject* copy : {&first, &second}) copy->component<Receiver>()->journal = &journal;

  second.transform().find("Ok")->object().component<Panel>()->clicked.invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"Dialog.Ping()", "Game.SetText(dialog)"}));
  // The two copies have the same name in the journal, so the calls lists are what prove that the
  // second copy's button reached the second copy. The call to Game, outside the template, still
  // goes to the scene's own object.
  EXPECT_EQ(second.component<Receiver>()->calls, std::vector<std::string>{"Dialog.Ping()"});
  EXPECT_TRUE(first.component<Receiver>()->calls.empty());
  EXPECT_TRUE(dialog.component<Receiver>()->calls.empty()) << "the template itself is never called";
}

TEST_F(Bindings, ACopyOfALiveControlIsBoundLikeItsOriginal) {
  engine::SceneObject& canvas = world.copyOf(*world.find("Canvas"));
  // The copy's calls land in the journal set in SetUp, so they reach the same Game and Audio as
  // the original's. Three entries and not six show that the original control did not fire along
  // with it.
  canvas.transform().find("Controls")->object().component<Panel>()->clicked.invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"Game.Ping()", "Audio.SetText(click)", "Game.SetCount(3)"}));
}

}  // namespace
// A call that names no object reaches whichever component of the type is live when the control is
// used: a truck spawned after the load, the advertising manager that survived the others.
class BindingsToTheFirstLive : public SceneTest {};

TEST_F(BindingsToTheFirstLive, ResolveWhenTheControlIsUsed) {
  loadText(R"({"objects": [
    {"name": "Sleeping", "active": false, "components": [{"type": "Receiver"}]},
    {"name": "Awake", "components": [{"type": "Receiver"}]},
    {"name": "Button", "components": [{"type": "Panel",
      "events": {"clicked": [{"component": "Receiver", "action": "SetText", "argument": "hi"}]}}]}
  ]})");
  std::vector<std::string> journal;
  engine::SceneObject* sleeping = nullptr;
  for (const auto& object : world.objects()) {
    // Going through world.objects() reaches the inactive object as well, which needs its journal
    // and a kept pointer before it is woken below.
    if (auto* receiver = object->component<Receiver>()) receiver->journal = &journal;
    if (object->name() == "Sleeping") sleeping = object.get();
  }
  Panel& button = component<Panel>("Button");
  button.clicked.invoke();
  world.destroyNow(*world.find("Awake"));
  button.clicked.invoke();
  sleeping->setActive(true);
  button.clicked.invoke();
  // Three clicks give two entries. The first skips Sleeping, though it comes first in the file,
  // because it is inactive; the second finds no live receiver and does nothing; the third finds
  // Sleeping, now active.
  EXPECT_EQ(journal, (std::vector<std::string>{"Awake.SetText(hi)", "Sleeping.SetText(hi)"}));
}

}  // namespace scene_test
