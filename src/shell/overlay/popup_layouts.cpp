/*
 * Builds each popup from a shared frame, wires its buttons and back key to the component, and
 * returns that component, still hidden. The order matters: the widgets come first, then `Attach`
 * with the references the component needs, and only then the actions, which hold the address of
 * the attached popup. The `Setup` braces are filled by position, so they have to follow the order
 * of the fields in each popup's struct. Two-button questions go through `AddQuestion`, and
 * one-button popups of the choice kind through `WireOk`.
 */
#include "shell/overlay/popup_layouts.h"

#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/popup_frame.h"

namespace lyrabee::Container {
namespace {

constexpr Vec2 kTextBoard{1120, 640};
constexpr float kButtonY = -160;

Art Emblem(const std::string& name) { return "shell/overlay/icon-" + name; }

/// Without markup, since many of these texts are the server's.
Placed<Label> AddComment(Node& board) {
  return board.Add<Label>("Comment", {.style = kit::BodyText(52), .markup = false}).Sized(940, 250).At(0, 65);
}

// Placed in the middle for a popup with one button; a caller with another arrangement calls `At`
// again on the result.
Placed<Button> AddYes(Node& board, TextKey caption, Action<> action) {
  return kit::PillButton(board, "OK", {.caption = caption, .glyph = kit::kDone.glyph}, std::move(action))
      .At(0, kButtonY);
}

// `Popup` needs the `Setup` of a choice and its three press handlers. For the permission popup
// `&Popup::OnClick_OK` is the override, which asks the device before it answers.
template <class Popup>
Popup& AddQuestion(Node& layer, std::string name, const Art& emblem, TextKey yes, TextKey no) {
  const PopupFrame frame = AddPopupFrame(layer, std::move(name), kTextBoard, emblem);
  auto& popup = frame.root.Attach<Popup>({AddComment(frame.board), frame.board, frame.dim});
  kit::PillButton(frame.board, "Cancel", {.caption = no, .tone = kit::kSky, .glyph = kit::kClose.glyph},
                  {&popup, &Popup::OnClick_Cancle})
      .At(-225, kButtonY);
  AddYes(frame.board, yes, {&popup, &Popup::OnClick_OK}).At(225, kButtonY);
  AddCloseCorner(frame, {&popup, &Popup::OnClick_Close});
  return popup;
}

// `comment` may be null for a layout with fixed texts. The button answers OK but the back key
// answers Close, so a caller can tell them apart.
Container_Popup_OK& WireOk(const PopupFrame& frame, Ref<Label> comment, float button_y) {
  auto& popup = frame.root.Attach<Container_Popup_OK>({std::move(comment), frame.board, frame.dim});
  AddYes(frame.board, "popup_ok"_key, {&popup, &Container_Popup_OK::OnClick_OK}).At(0, button_y);
  OnBackKey(frame.root, {&popup, &Container_Popup_OK::OnClick_Close});
  return popup;
}

}  // namespace

Container_Popup_OK& AddOkPopup(Node& layer) {
  const PopupFrame frame = AddPopupFrame(layer, "OkPopup", kTextBoard, Emblem("letter"));
  return WireOk(frame, AddComment(frame.board), kButtonY);
}

Container_Popup_Choice& AddChoicePopup(Node& layer) {
  return AddQuestion<Container_Popup_Choice>(layer, "ChoicePopup", Emblem("question"), "popup_yes"_key,
                                             "popup_no"_key);
}

Container_Popup_Choice& AddPushAgreePopup(Node& layer) {
  return AddQuestion<Container_Popup_Choice>(layer, "PushAgreePopup", Emblem("bell"), "popup_allow"_key,
                                             "popup_not_now"_key);
}

Container_Popup_Permission& AddPermissionPopup(Node& layer, PermissionType permission) {
  // The album's picture serves for any permission other than the two tested below.
  const char* emblem = "album";
  if (permission == PermissionType::Camera) emblem = "camera";
  if (permission == PermissionType::Microphone) emblem = "microphone";
  return AddQuestion<Container_Popup_Permission>(layer, "PermissionPopup", Emblem(emblem), "popup_allow"_key,
                                                 "popup_not_now"_key);
}

Container_Popup_OK& AddPermissionGuidePopup(Node& layer) {
  struct Use {
    const char* emblem;
    TextKey name;
    TextKey reason;
  };
  constexpr Use kUses[] = {{"microphone", "permission_guide_mic"_key, "permission_guide_mic_use"_key},
                           {"camera", "permission_guide_camera"_key, "permission_guide_camera_use"_key},
                           {"album", "permission_guide_album"_key, "permission_guide_album_use"_key}};

  const PopupFrame frame = AddPopupFrame(layer, "PermissionGuide", {1480, 900});
  frame.board.At(0, -30);
  kit::Ribbon(frame.board, "Ribbon", "permission_guide_title"_key).At(0, 420).Scaled(1.25);
  // The card centres fall at -440, 0 and 440. At 410 wide the cards leave gaps of 30 and reach
  // from -645 to 645 on the board of 1480.
  float x = -440;
  for (const Use& use : kUses) {
    auto card = kit::Panel(frame.board, use.emblem, {410, 450}).At(x, 85);
    card.Add<Picture>("Emblem", Emblem(use.emblem)).At(0, 100).Scaled(0.76);
    kit::Line(card, "Name", use.name, kit::BodyText(52), 350).At(0, -40);
    kit::Text(card, "Reason", use.reason, kit::BodyText(36, kit::kSoftInk)).Sized(350, 100).At(0, -130);
    x += 440;
  }
  kit::Line(frame.board, "Note", "permission_guide_note"_key, kit::BodyText(40), 1280).At(0, -180);
  // There is no label to fill: the choice's `Show` skips a null comment, and the texts above come
  // from fixed keys.
  return WireOk(frame, nullptr, -305);
}

Container_Popup_Message& AddMessagePopup(Node& layer) {
  const PopupFrame frame = AddPopupFrame(layer, "MessagePopup", kTextBoard, Emblem("letter"));
  auto& popup = frame.root.Attach<Container_Popup_Message>({AddComment(frame.board)});
  // The button and the back key share one action, so either way of closing runs the caller's
  // callback.
  const Action<> close{&popup, &Container_Popup_Message::OnClick_Ok};
  AddYes(frame.board, "popup_ok"_key, close);
  OnBackKey(frame.root, close);
  return popup;
}

Container_Popup_ErrorMessage& AddErrorPopup(Node& layer) {
  const PopupFrame frame = AddPopupFrame(layer, "ErrorPopup", kTextBoard, Emblem("oops"));
  // In this `Setup` the board comes before the text; the popup needs the board for its shake.
  auto& popup = frame.root.Attach<Container_Popup_ErrorMessage>({frame.board, AddComment(frame.board)});
  const Action<> close{&popup, &Container_Popup_ErrorMessage::Hide};
  AddYes(frame.board, "popup_ok"_key, close);
  OnBackKey(frame.root, close);
  return popup;
}

Container_Popup_Notice& AddNoticePopup(Node& layer) {
  constexpr Vec2 kPicture{1200, 675};
  const PopupFrame frame = AddPopupFrame(layer, "NoticePopup", {1380, 930});
  frame.board.With<PopsIn>();
  auto title = kit::PlainLine(frame.board, "Title", kit::BodyText(60), 1100).At(0, 372);
  // The well is 28 larger than the picture each way, which leaves a rim of 14 on every side.
  auto well = kit::Well(frame.board, "Well", kPicture + Vec2{28, 28}).At(0, -35);
  auto busy = AddBusyRing(well, "Downloading");
  auto link = well.Add<Button>("Link").Sized(kPicture).With<ClipPanel>({.corner_radius = 28});
  auto picture = link.Add<Picture>("Picture", {.fit = Picture::Fit::kContain}).Sized(kPicture);

  auto& popup = frame.root.Attach<Container_Popup_Notice>({title, picture, busy});
  // The link is built before the popup, whose `Setup` needs the picture inside it, so its press
  // can only be wired here.
  link->SetOnClick({&popup, &Container_Popup_Notice::OnClick_URL});
  AddCloseCorner(frame, {&popup, &Container_Popup_Notice::Hide});
  return popup;
}

Container_Popup_Lock& AddLockPopup(Node& layer) {
  constexpr int kColumns = 5;
  constexpr Vec2 kFirstKey{-440, -70};
  // The step from key to key; y is negative because the second row lies below the first. Key 7 is
  // in column 2 of row 1: x = -440 + 2 * 168 = -104 and y = -70 - 176 = -246.
  constexpr Vec2 kKeyPitch{168, -176};
  constexpr float kCommandX = 430;

  const PopupFrame frame = AddPopupFrame(layer, "LockPopup", {1220, 840}, Emblem("lock"));
  // The lock's `Show` has no slide of its own, so the board grows into place instead.
  frame.board.At(0, -65).With<PopsIn>();
  kit::Line(frame.board, "Request", "popup_lock_request"_key, kit::BodyText(48), 1000).At(0, 255);
  auto well = kit::Well(frame.board, "Sum", {860, 160}).At(0, 120);
  Container_Popup_Lock::Setup setup{
      .txtQuestion = kit::Line(well, "Question", {}, kit::BodyText(96), 540).At(-125, 0),
      .txtAnswer = kit::Line(kit::Panel(well, "Field", {230, 132}).At(280, -4), "Answer", {},
                             kit::BodyText(88, kit::kCoral.base), 190)
                       .At(0, 4)};
  for (int i = 0; i < Container_Popup_Lock::kDigitCount; ++i) {
    // The pictures are stored by digit and must stay so, because the lock looks them up by digit
    // after shuffling. The keys get their press actions and their final pictures in its `Init`.
    setup.arNumSprites[i] = "shell/overlay/digit-" + std::to_string(i);
    setup.arNumButtons[i] = kit::PictureButton(frame.board, "Key" + std::to_string(i), setup.arNumSprites[i])
                                .At(kFirstKey + kKeyPitch * Vec2{i % kColumns, i < kColumns ? 0 : 1});
  }

  auto& lock = frame.root.Attach<Container_Popup_Lock>(setup);
  kit::SquareButton(frame.board, "Delete", {"delete-back-fill", kit::kHoney}, {170, 160})
      .At(kCommandX, kFirstKey.y)
      ->SetOnClick({&lock, &Container_Popup_Lock::OnClick_Delete});
  kit::SquareButton(frame.board, "Confirm", kit::kDone, {170, 160})
      .At(kCommandX, kFirstKey.y + kKeyPitch.y)
      ->SetOnClick({&lock, &Container_Popup_Lock::OnClick_Next});
  AddCloseCorner(frame, {&lock, &Container_Popup_Lock::Hide});
  return lock;
}

}  // namespace lyrabee::Container
