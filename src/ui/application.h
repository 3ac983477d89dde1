#pragma once

#include <memory>
#include <string>

#include "ui/form.h"

/// Owns the main form, runs the message loop and reports errors.
class TApplication {
 public:
  static constexpr int kFailedStart = 217;

  TApplication();

  /// Creates and shows the main form, runs until it is closed, and returns the exit code.
  template <typename TMainForm>
  int Run() {
    const bool started = ReportErrors([this] {
      FMainForm = std::make_unique<TMainForm>(*this);
      FMainForm->Show();
    });
    if (started) RunMessageLoop();
    RaiseProgramEnd();
    return started ? 0 : kFailedStart;
  }

  /// Handles the messages that are waiting, and waits for no more.
  void HandlePendingMessages();

  /// Ends the message loop once the message that is being handled is done.
  void Terminate();
  bool Terminated() const { return FTerminated; }

  /// Shows the text in the message box, and waits until that is dismissed.
  void Inform(const std::string& text) const;

  /// Runs the action and says whether it succeeded. An error goes to the error box, where the user
  /// may end the program; it never passes on, since none may unwind through a window procedure.
  template <typename TAction>
  bool ReportErrors(const TAction& action) noexcept {
    try {
      action();
      return true;
    } catch (const std::bad_alloc&) {
      ShowError("Out of memory");
    } catch (const std::exception& error) {
      ShowError(error.what());
    }
    return false;
  }

 private:
  void RunMessageLoop();
  void HandleMessage(MSG& message);
  void ShowError(const std::string& message);
  void RaiseProgramEnd();
  HWND BoxOwner() const;

  std::unique_ptr<TForm> FMainForm;
  bool FTerminated = false;
};
