/*
 * Walks through the menu and its pop-ups in every language at three screen sizes, checking before
 * each tap that the visible texts fit their boxes and the screen.
 */
#include <gmock/gmock.h>

#include "engine/display/Button.h"
#include "game/States/NavigationStates/MenuFixture.h"

namespace game {
namespace {

class MenuLayoutTest : public MenuFixture, public testing::WithParamInterface<platform::ScreenSize> {
 protected:
  // The screen size must be known when the session is built, so the parameter goes in through the
  // fixture's options.
  MenuLayoutTest() : MenuFixture({.size = GetParam()}) {}

  void expectTextsFit() {
    const Stage& stage = session.app().stage;
    for (const TextField* field : stage.findVisible<TextField>()) {
      const Rect letters = field->globalTransform().apply(field->textBounds());
      if (field->text.empty()) continue;
      EXPECT_LE(field->textBounds().width, field->box.x + 1) << field->text;
      EXPECT_GE(letters.x, stage.visibleArea().x) << field->text;
      EXPECT_LE(letters.right(), stage.visibleArea().right()) << field->text;
      // A text may have one line more than it has line breaks: with one break two lines are fine,
      // and a third means that it wrapped.
      EXPECT_LE(field->numLines(), 1 + std::ranges::count(field->text, '\n')) << field->text;
    }
  }
};

TEST_P(MenuLayoutTest, NoTextWrapsOrLeavesTheScreenInAnyLanguage) {
  for (const Language language : allOf<Language>()) {
    data().setCurrentLang(toText(language));
    // Emptying the gift date and raising the update flag bring back the pop-ups that the first
    // taps below need, since the previous language used them up.
    data().dateLastGift = Date{};
    data().showPopUpUpdate_3_6 = true;
    open(ScreenId::MenuState);
    for (const auto* next : {"btn_accept", "container_dailygift", "btn_accept", "btn_decline", "btn_locked",
                             "btn_accept", "btn_rateme", "btn_decline", "btn_play"}) {
      expectTextsFit();
      tap(next);
    }
    // The loop checks before it taps, so the screen after the last tap needs its own check.
    expectTextsFit();
    back();
    tap("btn_stores_big");
    expectTextsFit();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         testing::Values(platform::ScreenSize{1024, 768}, platform::ScreenSize{1280, 720},
                                         platform::ScreenSize{2340, 1080}));

}  // namespace
}  // namespace game
