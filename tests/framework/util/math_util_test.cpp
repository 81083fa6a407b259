/*
 * Checks random draws, rounding, angles and stepwise moves. Random helpers are judged by Shares,
 * which tallies many seeded draws, and by Share, which compares one tally within a tolerance.
 */
#include "framework/util/math_util.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

#include "platform/core/random.h"

namespace Keltrin::MathUtil {
namespace {

/// How often each result came up in 20,000 draws, as a fraction.
template <class Draw>
auto Shares(Draw draw) {
  constexpr int kDraws = 20'000;
  // Reseeding keeps the tallies independent of the draws made by earlier tests.
  Random::Seed(1);
  // Results that never came up have no entry, so ElementsAre also proves that zero weights are not
  // drawn.
  std::map<decltype(draw()), double> shares;
  for (int i = 0; i < kDraws; ++i) shares[draw()] += 1.0 / kDraws;
  return shares;
}

template <class T>
auto Share(T result, double share) {
  // For an even chance the standard deviation over 20,000 draws is about 0.0035, so 0.015 allows
  // over four of them.
  return testing::Pair(result, testing::DoubleNear(share, 0.015));
}

using testing::ElementsAre;

TEST(MathUtil, DrawsFollowTheirWeights) {
  EXPECT_THAT(Shares([] {
                return RandomWeight(std::vector{0, 3, 0, 1});
              }),
              ElementsAre(Share(1, 0.75), Share(3, 0.25)));
  EXPECT_THAT(Shares([] {
                return RandomWeight(std::vector{0.2f, 0.0f, 0.8f});
              }),
              ElementsAre(Share(0, 0.2), Share(2, 0.8)));
  EXPECT_THAT(Shares([] {
                return RandomArray(std::vector{4, 9});
              }),
              ElementsAre(Share(4, 0.5), Share(9, 0.5)));
  EXPECT_THAT(Shares([] { return RandomPercent(0.3f); }), ElementsAre(Share(false, 0.7), Share(true, 0.3)));
  // A chance of 0 still comes up true in about one draw of a hundred.
  EXPECT_NEAR(Shares([] { return RandomPercent(0); })[true], 0.01, 0.003);
  // Half the radius holds 0.5³ = 0.125 of a ball's volume, so points must spread evenly by volume.
  EXPECT_NEAR(Shares([] { return glm::length(RandomVector3()) < 0.5f; })[true], 0.125, 0.015);
  EXPECT_EQ(Shares([] { return RandomSortList(std::vector{1, 2, 3}); }).size(), 6u);
  EXPECT_EQ(Shares([] {
              std::vector array{1, 2, 3};
              RandomSortArray(array);
              return array;
            }).size(),
            6u);
}

TEST(MathUtil, DrawsFromNothing) {
  EXPECT_EQ(RandomRange(3, 3), 3);
  EXPECT_EQ(RandomIndex(0), -1);
  EXPECT_EQ(RandomWeight(std::vector{0, 0}), -1);
  // The pair form returns the value, not the index, and 0 when nothing has weight.
  EXPECT_EQ(RandomWeight(std::vector<std::pair<int, float>>{{7, 0}}), 0);
  EXPECT_EQ(RandomWeight(std::vector<std::pair<int, int>>{{7, 0}, {8, 1}}), 8);
  EXPECT_THROW(RandomArray(std::vector<float>{}), std::out_of_range);
}

TEST(MathUtil, TheTwoRoundingsDifferOnHalves) {
  EXPECT_EQ(RoundChinaToInt(2.5f), 3);
  // Halves go up towards positive infinity here, whereas RoundToInt sends them to the even
  // neighbour.
  EXPECT_EQ(RoundChinaToInt(-2.5f), -2);
  EXPECT_FLOAT_EQ(RoundChina(2.345f, 2), 2.35f);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(CeilToInt(1e20f), INT_MAX);
  // The tolerance grows with the operands: 0.5 passes at a million, 1e-9 fails beside 0.
  EXPECT_TRUE(Approximately(0, 0) && Approximately(1e6f, 1e6f + 0.5f) && !Approximately(0, 1e-9f));
}

TEST(MathUtil, AnglesAndMoves) {
  EXPECT_FLOAT_EQ(GetAngleByDot(AxisX, AxisY), 90);
  EXPECT_FLOAT_EQ(GetAngleByDot(AxisY, AxisX), -90);
  // Rounding can lift the cosine of equal directions just above 1, where an arc cosine is NaN.
  for (float y = 1; y < 20; ++y) EXPECT_NEAR(GetAngleByDot({3, y, 0}, {3, y, 0}), 0, 0.05) << y;
  EXPECT_FLOAT_EQ(GetAngle({0, 0, 0}, {-1, 1, 9}), -45);
  // Height is ignored, and a tie between x and z goes to z.
  EXPECT_EQ(ApproximateDir({1, 0, 1}), AxisZ);
  EXPECT_EQ(ApproximateDir({-2, 5, 1}), -AxisX);

  const Vec3 start{1, 0, 0}, end{11, 0, 0};
  EXPECT_EQ(TryToMoveToPosWithSpeed(end, start, 2, 1), Vec3(3, 0, 0));
  // 2 × 9 = 18 would overshoot the distance of 10, so the move stops at the end.
  EXPECT_EQ(TryToMoveToPosWithSpeed(end, start, 2, 9), end);
  EXPECT_EQ(OffsetToMoveToPosWithSpeed(end, start, 2, 9), end - start);
  EXPECT_EQ(GetBetweenPercentPoint(start, end, 1.5f), Vec3(16, 0, 0));
  EXPECT_EQ(GetBetweenDistancePoint(start, start, 4), start);
}

}  // namespace
}  // namespace Keltrin::MathUtil
