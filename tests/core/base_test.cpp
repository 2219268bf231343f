/*
 * Checks the base helpers: range and index errors carry number 201 and division by zero 200, while
 * rounding and padding give exact results.
 */
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

TEST(Base, AValueOrIndexOutOfRangeIsError201AtItsPlace) {
    Character c;
    EXPECT_EQ(errorof([&] { c.level = 256; }), 201);
    EXPECT_EQ(errorof([&] { c.level -= 2; }), 201);
    EXPECT_EQ(errorof([&] { c.strength = c.level * 128; }), 201);
    EXPECT_EQ(errorof([&] { c.classname[classcode::NoClass] = ""; }), 201);
    EXPECT_EQ(errorof([&] { divide(1, c.age); }), 200);
    EXPECT_EQ(errorof([&] { truncated(1e30); }), 201);
    std::vector<int> grown(3);
    EXPECT_EQ(errorof([&] { entryof(grown, 3) = 1; }), 201);
    EXPECT_EQ(errorof([&] { entryof(grown, -1) = 1; }), 201);
    ClassSet classes;
    // Derived from the last code, so that it stays one past the end when classes are added.
    const auto pastthelast = static_cast<classcode>(number(lastcode(classcode{})) + 1);
    EXPECT_EQ(errorof([&] { classes.add(pastthelast); }), 201);
    EXPECT_EQ(errorof([&] { classes.remove(pastthelast); }), 201);
    // The message must name the line of the faulty access, so the lambda has to stay directly
    // below this one.
    const int line = __LINE__ + 1;
    const auto pastthetable = [&] { c.levelxp[121] = 0; };
    EXPECT_THAT(pastthetable, testing::ThrowsMessage<RuntimeError>(HasSubstr(concat("base_test.cpp:", line, '\n'))));
}

TEST(Base, HalvesRoundAwayFromZero) {
    EXPECT_EQ(dividerounding(5, 2), 3);
    EXPECT_EQ(dividerounding(-5, 2), -3);
    EXPECT_EQ(dividerounding(7, 5), 1);
    EXPECT_EQ(rounded(-0.5), -1);
}

TEST(Base, OnlyOneDigitIsPadded) {
    // Padding fills to two places: 0 becomes " 0", while -3 and 250 stay as they are.
    EXPECT_EQ(concat(padded(0), padded(9), padded(10), padded(-3), padded(250)), " 0 910-3250");
}

}  // namespace
}  // namespace stargen::test
