/*
 * Copies the rows of the two settings tables into static fields, turning each value into text and
 * then into the field's type. Rows are matched by id alone; `staticKey` plays no part.
 */
#include "app/shell/config/static_tables.h"

#include <charconv>
#include <cmath>

#include "framework/util/text_format.h"

namespace ProjectApp {
namespace {

void Parse(const std::string& text, std::string& field) { field = text; }

/// A text that is not wholly a number of the field's type gives 0.
template <class Number>
void Parse(const std::string& text, Number& field) {
  std::string_view digits = TextFormat::Trim(text);
  // `std::from_chars` does not accept a leading plus, so "+5" would otherwise give 0.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, field);
  // An int field given "1.5" stops at the point with 1 already stored, hence the reset. The finite
  // check catches "inf" and "nan", which parse as valid floats.
  if (error != std::errc() || stop != end || !std::isfinite(field)) field = 0;
}

// Only a missing row keeps the default. A row with an unreadable number overwrites it with 0.
template <class Table, class Field>
void ReadRow(const Table& table, int id, Field& field) {
  if (const auto row = table.GetVO(id)) Parse(row->staticValue.ToString(), field);
}

}  // namespace

void AppCommonVOStatic::InitField() {
  const auto& table = AppCommonVOModel::Instance();
  ReadRow(table, 1, InviteReward);
  ReadRow(table, 2, ShareContentWhiteList);
  ReadRow(table, 3, ShareContentBlackList);
  ReadRow(table, 4, ShareContentPayPalTrial);
  ReadRow(table, 5, gpCardRewardDailyMaxCount);
  ReadRow(table, 6, gpCardTips);
  ReadRow(table, 7, gpCardExchangeTip);
}

// The ids must stay in step with the table's rows: swapping two numbers here would load one
// setting into another's field without an error.
void CommonVOStatic::InitField() {
  const auto& table = CommonVOModel::Instance();
  ReadRow(table, 1, energy_Time);
  ReadRow(table, 2, energy_Value);
  ReadRow(table, 3, energy_Max);
  ReadRow(table, 4, profit_duration);
  ReadRow(table, 5, drifting_bottle);
  ReadRow(table, 6, drifting_gold);
  ReadRow(table, 7, mermaid_chance);
  ReadRow(table, 8, mermaid_cd);
  ReadRow(table, 9, mermaid_nub);
  ReadRow(table, 10, box_ratio);
  ReadRow(table, 11, rpoeDownTime);
  ReadRow(table, 12, downTime);
  ReadRow(table, 13, downEndWaitTime);
  ReadRow(table, 14, normalUpSpeed);
  ReadRow(table, 15, fullUpTime);
  ReadRow(table, 16, fishRotateTime);
  ReadRow(table, 17, fullFishRotateTimeScale);
  ReadRow(table, 18, getFishRotateTime);
  ReadRow(table, 19, getFishMoveTime);
  ReadRow(table, 20, diamondsMax);
}

}  // namespace ProjectApp
