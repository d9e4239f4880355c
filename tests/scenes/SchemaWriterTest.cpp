// Definitions of the scene schema are referred to by JSON pointers inside URI fragments: names with
// '/', '~', blanks, "::" or letters beyond ASCII (component types such as "kamyonaı") must still
// lead to their definition.

#include <gtest/gtest.h>

#include "platform/engine/SchemaWriter.h"

namespace {

TEST(SchemaWriter, RefersToDefinitionsWhateverTheirNames) {
  struct Case {
    const char* group;
    const char* name;
    const char* reference;
  };
  const Case cases[] = {
      {"kinds", "ScreenRect", "#/$defs/kinds/ScreenRect"},
      {"calls", "scene_test::Pointer", "#/$defs/calls/scene_test%3A%3APointer"},
      {"kinds", "a/b~c", "#/$defs/kinds/a~1b~0c"},
      {"components", "kamyonaı", "#/$defs/components/kamyona%C4%B1"},
      {"references", "Wheel FL", "#/$defs/references/Wheel%20FL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::SchemaWriter::reference(c.group, c.name), c.reference) << c.name;
}

}  // namespace
