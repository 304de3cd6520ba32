#pragma once

#include "engine/widgets/text_input.h"
#include "shell/account/post_box.h"

// The post box's third tab: the account's questions, and their answers.
namespace lyrabee::Container {

class Container_Panel_QnA;

/// A question as the server lists it.
struct QnA_Record {
  std::string Title;
  std::string Quesiton;
  std::string Answer;
  std::string RegDate;
  std::string AnswerDate;
};

class Container_Panel_QnA_Item : public Component {
 public:
  struct Setup {
    Ref<Label> Txt_Title;
    /// The mark of an answered question.
    Ref<Node> Obj_Button;
    /// The mark of one that is neither answered nor read.
    Ref<Node> Obj_ReadButton;
  };

  explicit Container_Panel_QnA_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(Container_Panel_QnA& panel, const Json& entry);
  void OnClick_Item();

 private:
  Setup ui_;
  Ref<Container_Panel_QnA> QnaUI;
  int index = 0;
  QnA_Record record_;
  /// Answered.
  bool IsResult = false;
  /// Read.
  bool IsChecked = false;
};

/// A popup over the questions, whose list is loaded again when it closes.
class Container_Panel_QnA_Popup : public UIPanelObject {
 public:
  void Hide() override;

  Ref<Container_Panel_QnA> QnaUI;
};

class Container_Panel_QnA_Answer : public Container_Panel_QnA_Popup {
 public:
  struct Setup {
    Ref<Label> Txt_Title;
    Ref<Label> Txt_Question;
    Ref<Label> TxT_Answer;
    Ref<Label> Txt_ResDate;
    Ref<Label> Txt_AnswerDate;
    Ref<ScrollView> Scroll_Answer;
    Ref<ScrollView> Scroll_Question;
  };

  explicit Container_Panel_QnA_Answer(Setup setup) : ui_(std::move(setup)) {}

  void ShowAnswerPopup(const QnA_Record& record);

 private:
  Setup ui_;
};

/// Writes a new question, or shows one that waits for its answer.
class Container_Panel_QnA_Question : public Container_Panel_QnA_Popup {
 public:
  struct Setup {
    Ref<TextInput> Input_Title;
    Ref<TextInput> Input_Question;
    Ref<Node> Obj_Send;
  };

  explicit Container_Panel_QnA_Question(Setup setup) : ui_(std::move(setup)) {}

  /// Empty, to be written in.
  void Show() override { Open({}, {}, true); }
  void ViewQuestion(const std::string& title, const std::string& question) { Open(title, question, false); }
  void OnClick_Send();

 private:
  void Open(const std::string& title, const std::string& question, bool writable);
  void Send_Success();

  Setup ui_;
};

class Container_Panel_QnA : public UIPanelObject {
 public:
  struct Setup {
    PostList list;
    Ref<Container_Panel_QnA_Answer> Popup_Answer;
    Ref<Container_Panel_QnA_Question> Popup_Question;
    Ref<Node> Obj_Dot;
  };

  explicit Container_Panel_QnA(Setup setup);

  void Show() override;
  void UpdateQuestionList();
  void ShowAnswerPopup(const QnA_Record& record) { ui_.Popup_Answer->ShowAnswerPopup(record); }
  void ViewQuestion(const std::string& title, const std::string& question);
  void OnClick_Quetion() { ui_.Popup_Question->Show(); }

 private:
  void QnaList_Success(const Json& answer);

  Setup ui_;
};

}  // namespace lyrabee::Container
