/*
 * Puts a line of speech into the bubble: the static entry uses the open window or asks the UI
 * manager to open one, and both ways end in ShowWord, which sets the text, fits the background and
 * replays the fade.
 */
#include "game/ui/PlayerDialog.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetTween.h"
#include "game/characters/combat/ObjManager.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

void PlayerDialog::Describe(engine::Fields<PlayerDialog>& fields) {
  fields.Optional("BottomPic", &PlayerDialog::BottomPic);
  fields.Required("WordLabel", &PlayerDialog::WordLabel);
  fields.Optional("twAlph", &PlayerDialog::twAlph);
}

void PlayerDialog::StaticShowWord(const std::string& word) {
  if (!ObjManager::MainPlayer()) return;
  if (PlayerDialog* bubble = Instance()) {
    bubble->ShowWord(word);
    return;
  }
  if (UIManager* manager = UIManager::Instance())
    manager->ShowUI(UIInfo::PlayerDialogRoot, [word](bool, const std::any&) {
      // The word is captured by value, since the caller's string may be gone when this runs, and
      // the window is looked up afresh.
      if (PlayerDialog* bubble = Instance()) bubble->ShowWord(word);
    });
}

void PlayerDialog::ShowWord(const std::string& word) {
  if (!ObjManager::MainPlayer()) return;
  if (WordLabel) WordLabel->SetText(word);
  // Sized after the text is set: a 100 by 24 label gives a 135 by 44 background.
  if (BottomPic && WordLabel)
    BottomPic->SetSize(WordLabel->Width() + kBubblePadWidth, WordLabel->Height() + kBubblePadHeight);
  if (twAlph) {
    twAlph->ResetToBeginning();
    twAlph->PlayForward();
  }
}
