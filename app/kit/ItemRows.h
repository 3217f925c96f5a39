#pragma once
// Rows of trees, lists and a combo's drop-down list tall enough for Korean text.
// The fonts the forms name (굴림체 on NanumGothicCoding) give a line height no
// taller than their Hangul glyphs, so rows laid at that height run into each
// other; these rows add a margin above and below.
class QAbstractItemView;
class QComboBox;

namespace kit {

// The margin above and below the text of each row, in pixels.
constexpr int kRowMargin = 3;

// Each row of the view at least its font's line height plus the margins.
void SpaceRows(QAbstractItemView* view);
// The same for the combo's drop-down list.
void SpaceRows(QComboBox* combo);

}  // namespace kit
