/*
 * Loads the account's questions into a list and opens each one in one of two popups. Showing the
 * panel clears the unread flag and its dot and requests the list; the answer is turned into items,
 * which keep a reference to the panel. A click on an item reports it as read and asks the panel
 * for the popup that fits. Both popups reload the list when they hide, so new marks and new
 * questions appear through a fresh request.
 */
#include "shell/account/post_questions.h"

#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/net/network_manager.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

constexpr int kReadQuestion = 2;
constexpr int kAnswered = 2;

}  // namespace

Container_Panel_QnA::Container_Panel_QnA(Setup setup) : ui_(std::move(setup)) {
  // Hide in either popup calls back into the panel, so both need this reference before they are
  // first closed.
  ui_.Popup_Answer->QnaUI = this;
  ui_.Popup_Question->QnaUI = this;
}

void Container_Panel_QnA::Show() {
  AccountManager::Instance().IsQnaRead = false;
  ui_.Obj_Dot->SetActive(false);
  UpdateQuestionList();
  UIPanelObject::Show();
}

void Container_Panel_QnA::UpdateQuestionList() {
  // The old items go before the request, so none of them stays in the list while the answer is
  // under way.
  ui_.list.Clear();
  NetworkManager::Instance().Request_Help_QnA_List({this, &Container_Panel_QnA::QnaList_Success},
                                                   ui_.list.ShowEmpty());
}

void Container_Panel_QnA::QnaList_Success(const Json& answer) {
  const std::vector<Json>& entries = answer["qnaList"].Items();
  for (int i = 0; auto* item : ui_.list.Take<Container_Panel_QnA_Item>(entries))
    item->Init(*this, entries[i++]);
}

void Container_Panel_QnA::ViewQuestion(const std::string& title, const std::string& question) {
  ui_.Popup_Question->ViewQuestion(title, question);
}

void Container_Panel_QnA_Item::Init(Container_Panel_QnA& panel, const Json& entry) {
  QnaUI = panel;
  index = entry["qnaIdx"].AsInt();
  record_ = {.Title = entry["title"].AsString(),
             .Quesiton = entry["question"].AsString(),
             .Answer = entry["answer"].AsString(),
             .RegDate = entry["regDate"].AsString(),
             .AnswerDate = entry["answerDate"].AsString()};
  IsResult = entry["result"].AsInt() == kAnswered;
  IsChecked = entry["readUserYn"].AsInt() == 1;  // A number here, unlike a message's.
  ui_.Txt_Title->SetText(record_.Title);
  ui_.Obj_Button->SetActive(IsResult);
  // An answered entry shows the other mark, read or not. With result 1 and readUserYn 0 this one
  // shows; with readUserYn 1 neither does.
  ui_.Obj_ReadButton->SetActive(!IsResult && !IsChecked);
}

void Container_Panel_QnA_Item::OnClick_Item() {
  // The popup opens without waiting for this request. The callback only updates the flag; the
  // marks change when the popup hides and the list is built anew.
  NetworkManager::Instance().Request_Help_Change_User_Read(index, kReadQuestion,
                                                           {this, [this] { IsChecked = true; }});
  IsResult ? QnaUI->ShowAnswerPopup(record_) : QnaUI->ViewQuestion(record_.Title, record_.Quesiton);
}

void Container_Panel_QnA_Popup::Hide() {
  UIPanelObject::Hide();
  QnaUI->UpdateQuestionList();
}

void Container_Panel_QnA_Answer::ShowAnswerPopup(const QnA_Record& record) {
  ui_.Txt_Title->SetText(record.Title);
  ui_.Txt_Question->SetText(record.Quesiton);
  ui_.TxT_Answer->SetText(record.Answer);
  ui_.Txt_ResDate->SetText(record.RegDate);
  ui_.Txt_AnswerDate->SetText(record.AnswerDate);
  Show();
  ui_.Scroll_Question->ResetPosition();
  ui_.Scroll_Answer->ResetPosition();
}

void Container_Panel_QnA_Question::Open(const std::string& title, const std::string& question,
                                        bool writable) {
  ui_.Input_Title->SetValue(title);
  ui_.Input_Question->SetValue(question);
  ui_.Input_Title->SetEnabled(writable);
  ui_.Input_Question->SetEnabled(writable);
  ui_.Obj_Send->SetActive(writable);
  // The base version is called by name: this class's own Show calls Open, so the two would recurse
  // without end.
  UIPanelObject::Show();
}

void Container_Panel_QnA_Question::OnClick_Send() {
  const std::string title = ui_.Input_Title->Value();
  const std::string question = ui_.Input_Question->Value();
  // With both empty, the message about the title wins.
  if (title.empty() || question.empty()) {
    PopupManager::Instance().ShowErrorMessage(LanguageManager::Instance().GetText(
        title.empty() ? "popup_qna_empty_title"_key : "popup_qna_empty_body"_key));
    return;
  }
  NetworkManager::Instance().Request_Help_QnA_Add(title, question,
                                                  {this, &Container_Panel_QnA_Question::Send_Success});
}

void Container_Panel_QnA_Question::Send_Success() {
  // Hide is handed over as the message's callback instead of being called here; it also reloads
  // the list, which brings in the new question.
  PopupManager::Instance().ShowMessage(LanguageManager::Instance().GetText("popup_qna_send_ok"_key),
                                       {this, &Container_Panel_QnA_Question::Hide});
}

}  // namespace lyrabee::Container
