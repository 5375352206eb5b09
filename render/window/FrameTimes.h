// The frame times of the last second: median and worst, for the F3 overlay.
#pragma once

#include <deque>

namespace Render {

class FrameTimes {
  public:
    static constexpr double WINDOW_SECONDS = 1.0;

    // Seconds the frame took.
    void Record(double seconds);
    double Median() const;
    double Worst() const;

  private:
    std::deque<double> _times;
    double _sum = 0.0;
};

}  // namespace Render
