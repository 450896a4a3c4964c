/*
 * Checks the base game object, the handle lists built on it and the free functions that sort,
 * search and shuffle those lists. Named objects carry a one-letter name and a key, and Names turns
 * a list into a short text, so an expected order can be written as "dbca". The recurring question
 * is which operations pack a list, that is, remove its nil entries: the iterating methods do,
 * while BestOf and ShuffleList leave them in place. Lists hold plain pointers to objects that the
 * tests own, so those objects must outlive the list's use.
 */
#include "foundation/tor_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/random.h"

namespace {

class RowList : public ListControl {
 public:
  TStrings& Items() override { return items_; }
  std::vector<std::string> Rows() const { return items_.Texts(); }

 private:
  TStrings items_;
};

// Overrides only Describe, as most game objects do.
class Named : public TTorObject {
 public:
  Named(std::string name, int key = 0) : name_(std::move(name)), key_(key) {}
  std::string Describe(std::int32_t columns) const override {
    return name_ + ":" + std::to_string(columns);
  }
  const std::string& Name() const { return name_; }
  int Key() const { return key_; }

 private:
  std::string name_;
  int key_;
};

// The cast is unchecked: the handle must point to a Named, and a nil handle must be ruled out
// first, as Names does.
const Named& As(Handle h) { return *static_cast<const Named*>(h); }

std::string Names(const TTorList& list) {
  std::string names;
  // Reads the handles as they stand, so a nil entry that was not packed shows up as a dash.
  for (Handle h : list.Handles()) names += h == nullptr ? "-" : As(h).Name();
  return names;
}

TEST(TorObjectTest, DescribingOperationsFallBackToTheOverriddenOne) {
  const TTorObject base;
  EXPECT_EQ(base.Describe(1), "Tor Object");
  EXPECT_EQ(base.DescribeEx(1, 0), "Tor Object");
  // The last argument selects the text. At 0 each operation hands over to the simpler one,
  // DescribeEx2 to DescribeEx and that to Describe; any other value tried gives the operation's
  // own text. An object that overrides only Describe is therefore heard through all three while
  // the extra arguments are 0.
  EXPECT_EQ(base.DescribeEx(1, 5), "Tor Object Ex");
  EXPECT_EQ(base.DescribeEx2(1, 5, 0), "Tor Object Ex");
  EXPECT_EQ(base.DescribeEx2(1, 0, 7), "Tor Object Ex2");

  const Named club("Vilarinho");
  EXPECT_EQ(club.DescribeEx(3, 0), "Vilarinho:3");
  EXPECT_EQ(club.DescribeEx2(3, 0, 0), "Vilarinho:3");
  EXPECT_EQ(club.DescribeEx(3, 1), "Tor Object Ex");

  RowList rows;
  club.AddTo(rows, 1);
  club.AddToEx(rows, 2, 9);
  club.AddToEx2(rows, 3, 0, 0);
  club.AddPlainTo(rows, 4);
  EXPECT_EQ(rows.Rows(), (std::vector<std::string>{"Vilarinho:1", "Tor Object Ex", "Vilarinho:3",
                                                   "Vilarinho:4"}));
}

class TorListTest : public ::testing::Test {
 protected:
  // Two pairs of equal keys, so that the tests can tell which of two equal items wins or comes
  // first.
  Named a{"a", 2}, b{"b", 1}, c{"c", 2}, d{"d", 1};
};

TEST_F(TorListTest, IterationPacksNilEntriesFirst) {
  TTorList list;
  for (Handle h : {Handle{&a}, Handle{}, Handle{&b}, Handle{}, Handle{&c}}) list.Add(h);

  // The predicate accepts everything, so 3 rather than 5 shows that the nil entries were gone
  // before it was called.
  EXPECT_EQ(list.CountThat([](Handle) { return true; }), 3);
  EXPECT_EQ(Names(list), "abc");

  list.Insert(0, nullptr);
  std::string seen;
  // As would dereference a nil handle, so packing has to happen before the first call and not
  // during the walk.
  list.ForEach([&](Handle h) { seen += As(h).Name(); });
  EXPECT_EQ(seen, "abc");
  EXPECT_EQ(list.Count(), 3);

  list.Add(nullptr);
  RowList rows;
  list.AddTextsExTo(rows, 5, 0);
  list.AddPlainTextsTo(rows, 6);
  EXPECT_EQ(rows.Rows(), (std::vector<std::string>{"a:5", "b:5", "c:5", "a:6", "b:6", "c:6"}));
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(TorListTest, FirstThatAnswersTheLowestMatchOrNil) {
  TTorList list;
  for (Handle h : {Handle{&b}, Handle{&a}, Handle{&c}}) list.Add(h);
  EXPECT_EQ(list.FirstThat([](Handle h) { return As(h).Key() == 2; }), &a);
  EXPECT_EQ(list.FirstThat([](Handle h) { return As(h).Key() == 9; }), nullptr);
}

TEST_F(TorListTest, ListErrorOutsideTheItems) {
  TTorList list;
  list.Add(&a);
  EXPECT_THROW(list.Items(1), std::out_of_range);
  EXPECT_THROW(list.Delete(-1), std::out_of_range);
  // The list has one item, so 2 lies beyond even the position just after the last one.
  EXPECT_THROW(list.Insert(2, &b), std::out_of_range);
  EXPECT_THROW(list.Exchange(0, 1), std::out_of_range);
  // The error box shows the text as Windows-1252.
  try {
    list.Put(3, &b);
    FAIL() << "no list error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Índice da lista fora dos limites"_cp);
  }
}

TEST(TorLimitedListTest, KeepsItsLimitWhenAddedToAsAPlainList) {
  std::vector<TTorObject> objects(3);
  TTorLimitedList limited(2);
  // Adding through the base reference shows that the limit holds by virtual dispatch. With a limit
  // of 2, the third object pushes out the first and objects[1] moves to the front.
  TTorList& list = limited;
  for (TTorObject& object : objects) list.Add(&object);
  ASSERT_EQ(limited.Count(), 2);
  EXPECT_EQ(limited.Items(0), &objects[1]);
}

TEST(TorLimitedListTest, DropsTheOldestBeyondItsLimit) {
  struct Case {
    std::int16_t limit;
    int adds;
    int expectedCount;
    int expectedFirst;  // index of the object added first that is still kept
  };
  // A limit of 0 or below means no limit. With 20 and 21 adds one object is dropped, so the first
  // one kept has index 1; with 50 and 53 adds it has index 3.
  const Case cases[] = {{0, 25, 25, 0},  {-1, 25, 25, 0}, {20, 20, 20, 0},
                        {20, 21, 20, 1}, {50, 53, 50, 3}, {1, 3, 1, 2}};
  std::vector<TTorObject> objects(60);
  for (const Case& k : cases) {
    TTorLimitedList list(k.limit);
    for (int i = 0; i < k.adds; ++i)
      EXPECT_EQ(list.Add(&objects[i]), std::min(i, k.expectedCount - 1));
    ASSERT_EQ(list.Count(), k.expectedCount) << "limit " << k.limit;
    EXPECT_EQ(list.Items(0), &objects[k.expectedFirst]) << "limit " << k.limit;
    EXPECT_EQ(list.Items(list.Count() - 1), &objects[k.adds - 1]) << "limit " << k.limit;
  }
}

TEST_F(TorListTest, SortListFollowsTheExchangeLoopOnEqualKeys) {
  struct Case {
    const char* order;
    InOrderFunc inOrder;
    const char* expected;
  };
  // Keys a2 b1 c2 d1. An order that refuses equal keys swaps them at every
  // comparison; worked through the loop by hand.
  const Case cases[] = {
      {"strict", [](Handle x, Handle y) { return As(x).Key() < As(y).Key(); }, "dbca"},
      {"non-strict", [](Handle x, Handle y) { return As(x).Key() <= As(y).Key(); }, "bdac"},
      {"never", [](Handle, Handle) { return false; }, "dcba"},
  };
  for (const Case& k : cases) {
    TTorList list;
    for (Handle h : {Handle{&a}, Handle{&b}, Handle{&c}, Handle{&d}}) list.Add(h);
    int calls = 0;
    SortList(list, [&](Handle x, Handle y) {
      ++calls;
      return k.inOrder(x, y);
    });
    EXPECT_EQ(Names(list), k.expected) << k.order;
    // Four items need 3 + 2 + 1 = 6 comparisons whatever the order answers, so the sort does not
    // stop early.
    EXPECT_EQ(calls, 6) << k.order;
  }
}

TEST_F(TorListTest, SortListLeavesShortListsAlone) {
  for (int n = 0; n <= 1; ++n) {
    TTorList list;
    if (n == 1) list.Add(&a);
    int calls = 0;
    // The comma expression counts the call and then answers false, so a single comparison would be
    // noticed.
    SortList(list, [&](Handle, Handle) { return ++calls, false; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.Count(), n);
  }
}

TEST_F(TorListTest, BestOfKeepsTheEarliestOfEqualItems) {
  TTorList list;
  const auto higher = [](Handle x, Handle best) { return As(x).Key() > As(best).Key(); };
  EXPECT_EQ(BestOf(list, higher), nullptr);

  for (Handle h : {Handle{&b}, Handle{&a}, Handle{&d}, Handle{&c}}) list.Add(h);
  // The list is b1 a2 d1 c2. a replaces b because 2 > 1, but c does not replace a because 2 > 2 is
  // false. An order that is never true leaves the first item.
  EXPECT_EQ(BestOf(list, higher), &a);
  EXPECT_EQ(BestOf(list, [](Handle, Handle) { return false; }), &b);
}

TEST_F(TorListTest, BestOfAndShuffleListDoNotPack) {
  TTorList list;
  for (Handle h : {Handle{}, Handle{&a}, Handle{}}) list.Add(h);
  // The leading nil must not become the first candidate, since an order that always refuses would
  // then keep it to the end.
  EXPECT_EQ(BestOf(list, [](Handle, Handle) { return false; }), &a);
  ShuffleList(list);
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(TorListTest, ShuffleListKeepsEveryHandleAndDrawsThreeTimesItsCount) {
  TTorList list;
  for (Handle h : {Handle{&a}, Handle{&b}, Handle{&c}, Handle{&d}}) list.Add(h);
  // The shuffle draws from the shared game generator, which other tests may have advanced; the
  // seed puts it level with the twin.
  GameRandom().Seed(77);
  RandomGenerator twin(77);

  ShuffleList(list);

  std::string names = Names(list);
  // Sorting removes the random order and leaves only whether a handle was lost or doubled.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, "abcd");
  // 3 x 4 = 12 draws. The next raw values agree only if both generators have moved equally far, so
  // a change in the number of draws would shift every later random result of the same seed.
  for (int i = 0; i < 12; ++i) twin.Random(4);
  EXPECT_EQ(GameRandom().NextU32(), twin.NextU32());

  TTorList empty;
  ShuffleList(empty);
  EXPECT_EQ(empty.Count(), 0);
}

}  // namespace
