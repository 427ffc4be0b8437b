/*
 * Converts small records to JSON and back and checks the exact text, the defaults and the error
 * messages. Each record lists its members once in Fields(), and the archive uses that one list for
 * writing as well as reading, so the order there is the order in the JSON. A failed read returns a
 * result without a value, whose error names the path to the fault.
 */
#include "engine/store/Record.h"

#include <gmock/gmock.h>

namespace market {
namespace {

enum class Zone { Normal, Frozen };

struct Cell {
  // A default other than 0 shows whether a missing field was left alone or cleared.
  int GoodId = 7;
  float Price = 0;

  void Fields(Archive& a) { a("GoodId", GoodId)("Price", Price); }
};

struct Shelf {
  std::string Name;
  Zone Where = Zone::Normal;
  std::int64_t Since = 0;
  double Takings = 0;
  std::vector<bool> Lit{true};
  std::vector<std::shared_ptr<Cell>> Cells;
  std::shared_ptr<Cell> Spare;

  void Fields(Archive& a) {
    a("Name", Name)("Where", Where)("Since", Since)("Takings", Takings)("Lit", Lit)("Cells", Cells)("Spare", Spare);
  }
};

// Only stored travels through the JSON. The hooks derive it from value before writing, and value
// from it after reading.
struct Doubled {
  int value = 0, stored = 0;

  void OnBeforeSerialize() { stored = value * 2; }
  void OnAfterDeserialize() { value = stored / 2; }
  void Fields(Archive& a) { a("stored", stored); }
};

TEST(Record, WritesFieldsInOrderAndReadsThemBackExactly) {
  // The values are hard to keep: 9007199254740993 is 2^53 + 1, which a double cannot hold, 0.1 +
  // 0.2 needs 17 digits, and 6.83f must not be written with the digits of its nearest double.
  const Shelf shelf{"旺\"{\n", Zone::Frozen,  9007199254740993,
                    0.1 + 0.2, {false, true}, {std::make_shared<Cell>(10101, 6.83f), std::make_shared<Cell>()}};
  const std::string json = R"({"Name":"旺\"{\n","Where":1,"Since":9007199254740993,"Takings":0.30000000000000004,)"
                           R"("Lit":[false,true],"Cells":[{"GoodId":10101,"Price":6.83},{"GoodId":7,"Price":0}],)"
                           R"("Spare":null})";
  EXPECT_EQ(ToJson(shelf), json);
  EXPECT_EQ(ToJson(FromJson<Shelf>(json).value()), json);
}

TEST(Record, WhatIsMissingKeepsItsDefault) {
  // Unknown fields are passed over, a null leaves the default, 3.0 counts as a whole number, and a
  // null in the list of cells is dropped.
  const Shelf shelf = FromJson<Shelf>(R"({"Old":1,"Name":null,"Since":3.0,"Cells":[null,{"Price":2}]})").value();
  EXPECT_EQ(ToJson(shelf), R"({"Name":"","Where":0,"Since":3,"Takings":0,"Lit":[true],)"
                           R"("Cells":[{"GoodId":7,"Price":2}],"Spare":null})");
}

TEST(Record, WhateverIsWrittenCanBeRead) {
  // The name ends after two bytes of a three-byte character, which become one replacement
  // character. JSON has no way to write NaN, so it comes back as 0.
  const auto shelf = FromJson<Shelf>(ToJson(Shelf{.Name = "cut \xE6\x97", .Takings = NAN}));
  EXPECT_EQ(shelf.value().Name, "cut \uFFFD");
  EXPECT_EQ(shelf.value().Takings, 0);
}

TEST(Record, SaysWhereAndWhyAReadFailed) {
  // The numbers lie just outside their types: 2147483648 is one more than an int holds,
  // 9223372036854775808 one more than 64 bits hold with a sign, and 1e39 is beyond the largest
  // float. Errors inside lists give the index, counted from 0.
  const std::pair<const char*, const char*> cases[] = {
      {"", "parse error"},
      {R"({"Name":"a")", "parse error"},
      {"null", "expected an object"},
      {R"({"Name":1})", "Name: expected a text"},
      {R"({"Takings":"1"})", "Takings: expected a number"},
      {R"({"Lit":[1]})", "Lit[0]: expected true or false"},
      {R"({"Cells":{}})", "Cells: expected a list"},
      {R"({"Cells":[{},{"GoodId":1.5}]})", "Cells[1].GoodId: expected a whole number"},
      {R"({"Spare":{"GoodId":2147483648}})", "Spare.GoodId: expected a number within"},
      {R"({"Since":9223372036854775808})", "Since: expected a number within"},
      {R"({"Spare":{"Price":1e39}})", "Spare.Price: expected a smaller number"},
  };
  for (const auto& [json, error] : cases) {
    const auto result = FromJson<Shelf>(json);
    EXPECT_FALSE(result.has_value()) << json;
    EXPECT_THAT(result.error, testing::HasSubstr(error)) << json;
  }
}

TEST(Record, CallsTheHooksOfNestedRecords) {
  // The 4 becomes 8 on its way out, and below a stored 10 comes back as 5.
  EXPECT_EQ(ToJson(std::vector<Doubled>{{4}}), R"([{"stored":8}])");
  EXPECT_EQ(FromJson<std::vector<Doubled>>(R"([{"stored":10}])").value().at(0).value, 5);
}

}  // namespace
}  // namespace market
