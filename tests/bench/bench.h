#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lyrabee::bench {

/// One line of the performance table.
struct Row {
  std::string name;
  double value = 0;
  std::string unit;
  /// The most that we allow ourselves, where we have set a limit.
  std::optional<double> limit;
};

using Rows = std::vector<Row>;

/// A line of the table as the bench prints it, with the verdict on its limit.
void Print(const Row& row);

/// Declaring one in a source file of this folder adds its rows to the table:
/// `const Area kTrain("train", [] { return Rows{{"frame, median", 3.1, "ms", 6}}; });`
class Area {
 public:
  Area(std::string name, std::function<Rows()> measure);

  static std::vector<Area>& All();

  std::string name;
  std::function<Rows()> measure;
};

/// Repeated timings of one thing, in milliseconds.
class Timings {
 public:
  void Time(const std::function<void()>& work);
  void Add(double milliseconds) { samples_.push_back(milliseconds); }

  double Median() const { return Percentile(50); }
  double Worst() const { return Percentile(100); }
  double Percentile(double percent) const;

 private:
  std::vector<double> samples_;
};

double Milliseconds(const std::function<void()>& work);

}  // namespace lyrabee::bench
