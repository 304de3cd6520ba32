#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lyrabee::platform {

/// The desktop's file choosers and its browser. The app runs on while a chooser is open; answers come later,
/// on the main loop.
class Dialogs {
 public:
  /// Gets the chosen file, or nothing when the user cancelled or it went wrong.
  using FileAnswer = std::function<void(std::optional<std::string>)>;

  virtual ~Dialogs() = default;

  virtual void PickPicture(FileAnswer answer) = 0;
  /// Copies a file to where the user chooses; the answer is the copy.
  virtual void SaveCopy(const std::string& file, FileAnswer answer) = 0;
  /// Opens an http or https address in the browser; any other is refused.
  bool OpenAddress(const std::string& address);

 private:
  virtual bool Browse(const std::string& address) = 0;
};

class WorkQueue;

/// Needs the `Window` to be open by the time that it is used.
std::unique_ptr<Dialogs> MakeDesktopDialogs(WorkQueue& work);

/// A user whose choices are set beforehand.
class SimulatedDialogs final : public Dialogs {
 public:
  explicit SimulatedDialogs(WorkQueue& work) : work_(work) {}

  void PickPicture(FileAnswer answer) override;
  void SaveCopy(const std::string& file, FileAnswer answer) override;

  /// What the picker returns; nothing cancels it.
  std::optional<std::string> picture;
  /// Where copies go; nothing cancels them.
  std::optional<std::string> save_folder;
  std::vector<std::string> opened_addresses;

 private:
  bool Browse(const std::string& address) override;

  WorkQueue& work_;
};

}  // namespace lyrabee::platform
