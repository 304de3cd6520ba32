#pragma once

namespace lyrabee::Container {

/// `End` shows nothing and never calls back.
enum class FeedbackType { TryAgain, Right, Complete, End };

enum class Affordance_Type { Touch, Drag };

/// Tobble is the reward currency, shown as a pot of honey.
enum class RewordType { BonusPoint, Tobble, End };

}  // namespace lyrabee::Container
