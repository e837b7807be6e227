/*
 * Builds the real dialog on a canvas, above an ordinary button, and checks its captions, its
 * layout and its hold on the pointer. Build stores the locale first, then makes the language
 * manager, the canvas, the button beneath and finally the dialog. The tests show the dialog, run a
 * frame where positions matter, and tap the middle of rectangles through the pointer input. A
 * click counter on the lower button tells whether a tap got through.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/PointerInput.h"
#include "engine/store/StoreSystem.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/DialogBuilder.h"

using game::ConfirmationDialog;

namespace {

// The built dialog over a button of the screen beneath, in a scene whose
// language manager reads the stored locale.
class DialogBuilderTest : public testing::Test {
protected:
    DialogBuilderTest() {
        engine.AddSystem<engine::StoreSystem>("");
        engine.AddSystem<engine::UiInput>();
    }

    void Build(const char* locale) {
        // Must come before the language manager is created, since that reads the stored locale.
        engine::StoreSystem::Store().SetString("LOCALE", locale);
        engine::Scene& scene = engine.scene();
        engine::Scene::ConstructionScope scope(scene);
        scene.CreateObject("LanguageManager").AddComponent<game::LanguageManager>();
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>().Stretch();
        // Made before the dialog on the same canvas, so that the dialog lies over it.
        beneath = &engine::Theme::MakeButton(canvas, "Beneath", "Beneath", engine::Theme::ButtonStyle::Neutral);
        engine::Theme::RectOf(beneath->gameObject()).Place({0.5f, 0.5f}, {600, 600});
        beneath->onClick.AddListener([this] { ++beneathClicks; });
        dialog = &game::DialogBuilder::Build(canvas);
    }

    // Sends down and up at once with no frame between. The rectangle must already be laid out, so
    // tests run a frame after showing something they mean to tap.
    static void Tap(const engine::RectTransform& rect) {
        const engine::Vector2 point = rect.ScreenRect().Center();
        engine::PointerInput::Instance().PointerDown(point);
        engine::PointerInput::Instance().PointerUp(point);
    }
    static std::string Caption(const engine::Button* button) {
        return button->gameObject().Find("Caption")->GetComponent<engine::Label>()->text();
    }
    static const engine::RectTransform& RectOf(const engine::Button* button) {
        return *button->gameObject().GetComponent<engine::RectTransform>();
    }

    engine::Engine engine;
    // Points into the engine's scene, which owns the object; a further Build points it at the
    // newest button.
    engine::Button* beneath = nullptr;
    int beneathClicks = 0;
    ConfirmationDialog* dialog = nullptr;
};

TEST_F(DialogBuilderTest, StartsHiddenAndShowsCaptionsInTheLocale) {
    const struct {
        const char* locale;
        const char *ok, *cancel, *yes, *no;
    } cases[] = {{"ko", "확인", "취소", "예", "아니오"}, {"en", "OK", "Cancel", "Yes", "No"}};
    for (const auto& c : cases) {
        // Runs twice in one engine, so the second round also checks that Instance has moved on to
        // the newly built dialog.
        Build(c.locale);
        EXPECT_EQ(ConfirmationDialog::Instance, dialog);
        EXPECT_FALSE(dialog->IsShown());
        // Four actions, empty but present, bring up all four buttons at once.
        dialog->Show("t", "m", [] {}, [] {}, [] {}, [] {});
        EXPECT_EQ(Caption(dialog->okButton), c.ok);
        EXPECT_EQ(Caption(dialog->cancelButton), c.cancel);
        EXPECT_EQ(Caption(dialog->yesButton), c.yes);
        EXPECT_EQ(Caption(dialog->noButton), c.no);
    }
}

TEST_F(DialogBuilderTest, BackdropKeepsThePointerFromTheScreenBeneath) {
    Build("en");
    engine.RunFrames(1);
    // The control tap: it shows that the button works, so an unchanged count later means the
    // dialog stopped the press.
    Tap(*beneath->gameObject().GetComponent<engine::RectTransform>());
    EXPECT_EQ(beneathClicks, 1) << "without the dialog the button beneath takes presses";

    int yes = 0;
    dialog->ShowYesNo("Title", "Message", [&] { ++yes; });
    engine.RunFrames(1);  // lays out the shown buttons
    // The same spot as before, now covered. The count must stay at 1, and a tap outside the
    // dialog's buttons must not close it.
    Tap(*beneath->gameObject().GetComponent<engine::RectTransform>());
    EXPECT_EQ(beneathClicks, 1);
    EXPECT_TRUE(dialog->IsShown());
    Tap(RectOf(dialog->yesButton));
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(DialogBuilderTest, ShownButtonsAreCentredSideBySide) {
    Build("en");
    dialog->ShowOkCancel("t", "m");
    engine.RunFrames(1);
    const engine::Rect ok = RectOf(dialog->okButton).ScreenRect();
    const engine::Rect cancel = RectOf(dialog->cancelButton).ScreenRect();
    EXPECT_LT(ok.xMax(), cancel.x) << "OK left of Cancel, apart";
    // The pair runs from OK's left edge to Cancel's right edge. If those were at 200 and 520, the
    // middle would be (200 + 520) / 2 = 360, the centre of the screen across.
    EXPECT_NEAR((ok.x + cancel.xMax()) / 2, 360, 1) << "the pair is centred on the screen";
    EXPECT_FLOAT_EQ(ok.y, cancel.y);
}

}  // namespace
