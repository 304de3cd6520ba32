#pragma once

#include <gtest/gtest.h>

#include "journeys/journey.h"
#include "support/api_client.h"

namespace lyrabee::test {

/// An e-mail account with the avatar "Mina". A test gives it a history through `api`, and then signs in.
class AccountJourney : public testing::Test {
 protected:
  static constexpr const char* kEmail = "mina@example.com";
  static constexpr const char* kPassword = "honey-123";

  explicit AccountJourney(const Settings& settings = {});

  /// One finished play. `act` counts from 1.
  void Study(int step, int lesson, int act, int points, int seconds = 10);
  /// Ends on the main map, with the first avatar selected.
  void SignIn();
  /// From the main map, through the lock.
  void OpenSettings();
  /// Taps what is ready to be tapped, and lets the server answer.
  void Choose(const driver::Target& target);
  void Escape();
  /// The texts of all that matches and shows, joined by "|".
  std::string Read(const driver::Target& target) const;
  /// Has the next request to `path` refused, does `step`, and closes the error that this brings.
  void Refused(const std::string& path, const std::function<void()>& step);

  Journey app;
  ApiClient api;
};

}  // namespace lyrabee::test
