#include "engine/ui/distance_field.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr float kFar = 1e9f;

/// The exact distance transform of Felzenszwalb and Huttenlocher, along one row or column: each value
/// becomes the lowest of the parabolas that stand on them all.
class LineTransform {
 public:
  explicit LineTransform(int length) : length(length), values(length), roots(length), starts(length) {}

  void Apply(float* line, ptrdiff_t stride) {
    int last = -1;
    for (int i = 0; i < length; ++i) {
      values[i] = line[i * stride];
      if (values[i] >= kFar) continue;
      while (last >= 0 && Crossing(roots[last], i) <= starts[last]) --last;
      starts[last + 1] = last < 0 ? -kFar : Crossing(roots[last], i);
      roots[++last] = i;
    }
    for (int i = 0, k = 0; i < length && last >= 0; ++i) {
      while (k < last && starts[k + 1] < static_cast<float>(i)) ++k;
      line[i * stride] = values[roots[k]] + static_cast<float>((i - roots[k]) * (i - roots[k]));
    }
  }

 private:
  float Crossing(int a, int b) const {
    return (values[b] - values[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
  }

  int length;
  std::vector<float> values;
  std::vector<int> roots;
  std::vector<float> starts;
};

/// To the covered pixels, or to the bare ones. A partly covered pixel says where the edge crosses it.
std::vector<float> SquaredDistances(std::span<const float> coverage, int width, bool toCovered) {
  std::vector<float> grid;
  grid.reserve(coverage.size());
  for (const float covered : coverage) {
    const float share = toCovered ? covered : 1 - covered;
    const float gap = std::max(0.0f, 0.5f - share);
    grid.push_back(share > 0 ? gap * gap : kFar);
  }
  const int height = static_cast<int>(coverage.size()) / width;
  LineTransform column(height);
  for (int x = 0; x < width; ++x) column.Apply(&grid[x], width);
  LineTransform row(width);
  for (ptrdiff_t y = 0; y < height; ++y) row.Apply(&grid[y * width], 1);
  return grid;
}

}  // namespace

std::vector<float> DistancesInside(std::span<const float> coverage, int width) {
  std::vector<float> distances = SquaredDistances(coverage, width, false);
  const std::vector<float> outside = SquaredDistances(coverage, width, true);
  for (size_t i = 0; i < distances.size(); ++i)
    distances[i] = std::sqrt(distances[i]) - std::sqrt(outside[i]);
  return distances;
}

}  // namespace lf
