// Plain-object bases: the truth test, wrapped records, the failure types' inner failure.
#include <gtest/gtest.h>

#include "toolkit/utils/HXOperator.h"
#include "toolkit/utils/HXReference.h"
#include "toolkit/utils/NotLoadedException.h"
#include "toolkit/utils/UnsupportedValueException.h"

namespace {

// Exercises the plain-object bases by wrapping a small record, reading and replacing it, and
// converting objects to bool. The default of 7 lets a freshly made record be told apart from the 3
// and 5 stored by the test. The last test follows an exception stored inside another one and
// rethrows it to inspect it.
struct Score {
    int value = 7;
};

class ScoreHolder : public HXReference<Score, ScoreHolder> {
  public:
    using HXReference::HXReference;
};

struct Record : HXOperator {};

}  // namespace

TEST(Reference, WrapsItsRecordAndHandsOutItself) {
    ScoreHolder holder(Score{3});
    EXPECT_EQ(holder.GetData().value, 3);
    holder.SetData(Score{5});
    EXPECT_EQ(holder.GetData().value, 5);
    EXPECT_EQ(ScoreHolder::CreateDataInst().value, 7);
    // Making a default record does not touch the one the holder already wraps.
    EXPECT_EQ(holder.GetData().value, 5);

    ScoreHolder copy = holder;
    // A copy must hand out its own address; a self pointer copied from the source would still lead
    // to holder.
    EXPECT_EQ(&copy.GetInst(), &copy);
    EXPECT_EQ(&holder.GetInst(), &holder);
    EXPECT_TRUE(copy);
}

TEST(Reference, OperatorTestsExistence) {
    Record record;
    const Record* missing = nullptr;
    EXPECT_TRUE(record);
    EXPECT_FALSE(!record);
    EXPECT_TRUE(HXUL::Utils::Operator::Exists(&record));
    EXPECT_FALSE(HXUL::Utils::Operator::Exists(missing));
}

TEST(Failures, KeepTheirInnerFailure) {
    using namespace Torvane::TVUL::Utils;
    const NotLoadedException plain;
    EXPECT_STREQ(plain.what(), "NotLoadedException");
    EXPECT_EQ(plain.InnerException(), nullptr);

    const UnsupportedValueException wrapped("bad rate",
                                            std::make_exception_ptr(NotLoadedException("table missing")));
    EXPECT_STREQ(wrapped.what(), "bad rate");
    // An exception_ptr cannot be inspected directly, so rethrowing is how the test reaches the
    // inner type and message. Any other type would escape this catch and fail the test.
    try {
        std::rethrow_exception(wrapped.InnerException());
    } catch (const NotLoadedException& inner) {
        EXPECT_STREQ(inner.what(), "table missing");
    }
}
