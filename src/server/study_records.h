#pragma once

#include "server/database.h"

namespace lyrabee::server {

constexpr int kActivitiesPerLesson = 7;
constexpr int kLastStage = 3;

/// An account's "playerStudyRecords", worked out from its plays so that the app rebuilds from them the
/// same points, clear counts and game stages that it credited as the plays ended.
Record StudyRecords(Database& db, int account);

}  // namespace lyrabee::server
