/*
 * Runs the alphabet cards in a loop: each pass builds a new card for one row, shows it modally and
 * picks the next row from the result left in g_Result. The order choice outlives a card in
 * g_RandomOrder, which the card writes as it unloads and the next card reads back.
 */
#include "drills/AlphabetReview.h"

#include "shared/Capitalize.h"
#include "drills/RandomRow.h"
#include "drills/frm_REVIEW.h"
#include "toolkit/Desktop.h"

#include <cstddef>

using namespace tk;

PageResult ShowReviewCard(const std::string& caption, std::int16_t row, std::int16_t backMode)
{
    frm_REVIEW card;
    card.rdi_RANDOM.setValue(g_RandomOrder != 0);
    card.setCaption(caption);
    switch (backMode) {
    case kBackModeDisabled: card.cmd_BACK.setEnabled(false); break;
    case kBackModeEnabled: card.cmd_BACK.setEnabled(true); break;
    case kBackModeUnlessFirstRow: card.cmd_BACK.setEnabled(row != 0); break;
    default: break;
    }
    const auto r = static_cast<std::size_t>(row);
    LoadPicture(card.pic_UPPER, LetterTable.Upper[r]);
    LoadPicture(card.pic_LOWER, LetterTable.Lower[r]);
    card.txt_ENGLISH.setText(Capitalize(LetterTable.English[r]));
    card.txt_GUIDE.setText(LetterTable.Guide[r]);
    card.txt_ENGLISH.setLocked(true);
    card.txt_GUIDE.setLocked(true);
    ShowModal(card);
    return g_Result;
}

void RunAlphabetReview()
{
    std::int16_t row = 0;
    do {
        g_Result = ShowReviewCard("Phonetics Review", row, kBackModeUnlessFirstRow);
        if (g_Result == kResultBack) {
            // Back steps down in table order even with Random chosen; from row 0 it wraps to 27.
            row = static_cast<std::int16_t>(row == 0 ? kAlphabetRows - 1 : row - 1);
        } else if (g_Result == kResultNext) {
            row = NextCardRow(row);
        }
    } while (g_Result != kResultQuit);
}

std::int16_t NextCardRow(std::int16_t row)
{
    // Tests for exactly -1, the value frm_REVIEW stores when Random is chosen.
    if (g_RandomOrder == -1)
        return OtherRandomRow(row, kAlphabetRows);
    return static_cast<std::int16_t>((row + 1) % kAlphabetRows);
}
