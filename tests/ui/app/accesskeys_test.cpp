// Access keys given to menu entries.
#include <QAction>
#include <QMenu>

#include "tests/ui/fixture.h"
#include "ui/app/AccessKeys.h"

namespace {

// Builds a menu from each case's captions, hides the entries marked with "!", runs
// AssignAccessKeys on the whole menu and compares the captions it leaves behind. Entries are kept
// in their order of addition, because which entry gets a contested letter depends on it.
struct AccessKeyCase {
    const char* what;
    QStringList captions;  // "!" first: a hidden entry
    QStringList shown;
};

TEST(AccessKeys, MarkedKeyElseFirstFreeLetterOrDigit) {
    // With "soft", "Start", "SETUP" the first takes s, so "Start" moves on to t, and "SETUP" finds
    // S taken and gets E.
    const AccessKeyCase cases[] = {
        {"marked keys kept", {"&File", "E&xit"}, {"&File", "E&xit"}},
        {"unmarked gets its first letter", {"Area", "Linear"}, {"&Area", "&Linear"}},
        {"first letter taken", {"Power Factor", "Pressure"}, {"&Power Factor", "P&ressure"}},
        {"marked key already taken", {"&Open", "&Options"}, {"&Open", "O&ptions"}},
        {"case does not matter", {"soft", "Start", "SETUP"}, {"&soft", "S&tart", "S&ETUP"}},
        {"digits count, other characters not", {"- 1st", "-- 1x"}, {"- &1st", "-- 1&x"}},
        {"hidden entries take no key", {"!Save", "Static"}, {"Save", "&Static"}},
        {"no free character leaves it without a key", {"ab", "ba", "a"}, {"&ab", "&ba", "a"}},
        {"literal ampersand kept", {"R&&D"}, {"&R&&D"}},
    };
    for (const AccessKeyCase& c : cases) {
        QMenu menu;
        QList<QAction*> actions;
        for (QString caption : c.captions) {
            // The "!" is cut off before the entry is added, so it never counts as a character of
            // the caption.
            bool hidden = caption.startsWith('!');
            QAction* a = menu.addAction(hidden ? caption.mid(1) : caption);
            a->setVisible(!hidden);
            actions << a;
        }
        kx::AssignAccessKeys(menu);
        QStringList shown;
        for (QAction* a : actions) shown << a->text();
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

}  // namespace
