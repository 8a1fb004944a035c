// The profile list's columns by number, and the per-column integers of the
// option records (stored widths, stored positions). Every other fact of a
// column is its row in the column table (profile_tree_columns.h), which a
// compile-time check ties to this list.
#pragma once

#include <QtGlobal>

#include <array>

// The columns of the profile list, in column order.
enum TProfileListColumn : int {
  plcFavourite,
  plcProfileName,
  plcLastRun,
  plcNextRun,
  plcCopyMode,
  plcSource,
  plcDestination,
  plcGroup,
  plcColumnCount,
};
inline constexpr int ProfileListColumnCount = plcColumnCount;

// One integer per profile-list column, indexed by column.
struct TProfileListColumns {
  std::array<int, ProfileListColumnCount> Values{};

  int &operator[](int Column) {
    Q_ASSERT(Column >= 0 && Column < ProfileListColumnCount);
    return Values[static_cast<std::size_t>(Column)];
  }
  int operator[](int Column) const {
    Q_ASSERT(Column >= 0 && Column < ProfileListColumnCount);
    return Values[static_cast<std::size_t>(Column)];
  }
  friend bool operator==(const TProfileListColumns &, const TProfileListColumns &) = default;
};
