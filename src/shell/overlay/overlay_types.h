#pragma once

namespace lyrabee::Container {

/// `End` shows nothing and never calls back.
enum class FeedbackType { TryAgain, Right, Complete, End };

enum class Affordance_Type { Touch, Drag };

}  // namespace lyrabee::Container
