/*
 * Lets the user pick files and open web addresses, through Qt on the desktop or through preset
 * choices in a simulation. Both kinds give their file answers by way of the work queue and share
 * one copying step. The address check sits in the base class, ahead of each kind's own Browse.
 */
#include "platform/dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>

#include "base/files.h"
#include "base/log.h"
#include "platform/work_queue.h"

namespace lyrabee::platform {
namespace {

/// Copies off the main loop; without a destination, only answers.
void CopyAndAnswer(WorkQueue& work, const std::string& file, const std::optional<std::string>& destination,
                   Dialogs::FileAnswer answer) {
  // The work captures copies, since the caller's strings may be gone when it runs. A failed copy
  // answers just as a cancelled choice does.
  work.Compute([=] { return destination && files::Copy(file, *destination) ? destination : std::nullopt; },
               std::move(answer));
}

class DesktopDialogs final : public Dialogs {
 public:
  explicit DesktopDialogs(WorkQueue& work) : work_(work) {}

  void PickPicture(FileAnswer answer) override {
    QFileDialog& chooser = Open(QStandardPaths::PicturesLocation, [this, answer](const auto& file) {
      // Posted rather than called here: an answer that opens another chooser would destroy this
      // one while its signal is still running.
      work_.Post([answer, file] { answer(file); });
    });
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilter("*.png *.jpg *.jpeg");
    chooser.show();
  }

  void SaveCopy(const std::string& file, FileAnswer answer) override {
    QFileDialog& chooser = Open(
        QStandardPaths::MoviesLocation,
        [this, file, answer](const auto& destination) { CopyAndAnswer(work_, file, destination, answer); });
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(QString::fromStdString(files::Extension(file)));
    chooser.selectFile(QString::fromStdString(files::Name(file)));
    chooser.show();
  }

 private:
  // Returns the new chooser unshown, so that the caller can finish setting it up before show().
  QFileDialog& Open(QStandardPaths::StandardLocation folder, FileAnswer chosen) {
    // Closing a chooser that is still open rejects it, so its request is answered with nothing. It
    // must happen before the replacement, as the handler reads the selection through chooser_.
    if (chooser_) chooser_->close();
    chooser_ = std::make_unique<QFileDialog>();
    chooser_->setDirectory(QStandardPaths::writableLocation(folder));
    chooser_->setWindowModality(Qt::ApplicationModal);
    QObject::connect(chooser_.get(), &QDialog::finished, [this, chosen = std::move(chosen)](int result) {
      const QStringList selected = chooser_->selectedFiles();
      const bool accepted = result == QDialog::Accepted && !selected.isEmpty();
      chosen(accepted ? std::optional(selected.first().toStdString()) : std::nullopt);
    });
    return *chooser_;
  }

  bool Browse(const std::string& address) override {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
  }

  WorkQueue& work_;
  std::unique_ptr<QFileDialog> chooser_;
};

}  // namespace

bool Dialogs::OpenAddress(const std::string& address) {
  // Addresses come from the server, and other schemes can start programs.
  const QUrl url(QString::fromStdString(address));
  if ((url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty()) return Browse(address);
  log::Warning("Not a web address, so not opened: {}", address);
  return false;
}

std::unique_ptr<Dialogs> MakeDesktopDialogs(WorkQueue& work) {
  return std::make_unique<DesktopDialogs>(work);
}

void SimulatedDialogs::PickPicture(FileAnswer answer) {
  // The picture is taken at the time of the request; changing it later affects only later
  // requests.
  work_.Post([answer = std::move(answer), file = picture] { answer(file); });
}

void SimulatedDialogs::SaveCopy(const std::string& file, FileAnswer answer) {
  const auto destination = save_folder ? std::optional(*save_folder + "/" + files::Name(file)) : std::nullopt;
  CopyAndAnswer(work_, file, destination, std::move(answer));
}

bool SimulatedDialogs::Browse(const std::string& address) {
  opened_addresses.push_back(address);
  return true;
}

}  // namespace lyrabee::platform
