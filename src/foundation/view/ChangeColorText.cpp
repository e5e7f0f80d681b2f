/*
 * Shuffles the colours in place and deals them out in order, again after each pause, until a round
 * finds the list empty.
 */
#include "foundation/view/ChangeColorText.h"

#include "foundation/util/ListExtension.h"

namespace wk {

Routine ChangeColorText::Cycle() {
    while (!colors.empty()) {
        ListExtension::Shuffle(colors);
        for (std::size_t letter = 0; letter < charTitles.size(); ++letter)
            charTitles[letter](colors[letter % colors.size()]);
        co_await Seconds(timeDelayNextChangeColor);
    }
}

}  // namespace wk
