/*
 * Builds the program's objects and finds a purpose screen by its catalogue name. create makes the
 * main window first, then the calculators, the message sink and TKanMo1, whose references the
 * board screens and purpose screens keep, so these must exist before those screens. The calendar
 * store is attached to the four board screens, and the print module, the houitori window and the
 * dump window are handed to screens only after those screens are made. A calendar that fails to
 * open is kept in calendarError and shown, yet start-up goes on with the same store attached.
 */
#include "workbench.h"
#include "boardrun.h"

#include "aboutbox.h"
#include "dbdumpform.h"
#include "errorbox.h"
#include "hoshimidb1.h"
#include "houitorifrm.h"
#include "jibanfrm.h"
#include "kanmo1.h"
#include "menu0frm.h"
#include "messageboxsink.h"
#include "nenbanfrm.h"
#include "nitibanfrm.h"
#include "oukihlp.h"
#include "patterntexts.h"
#include "planfrm.h"
#include "prntunt.h"
#include "purposemenu.h"
#include "tukibanfrm.h"
#include "versionfrm.h"

namespace hoshi {

// Takes the start-up settings by value and moves them in; nothing else is built until create is
// called.
Workbench::Workbench(Startup s) : startup(std::move(s)) {}

// Defaulted here, where the screen headers are included, so each unique_ptr member deletes a
// complete type.
Workbench::~Workbench() = default;

// A linear search over the purpose screens; the first whose purpose name matches wins.
TPurposeMenu* Workbench::purposeMenu(std::string_view name) const {
    for (const auto& m : purposeMenus)
        if (m->purpose().name == name) return m.get();
    return nullptr;
}

void Workbench::create() {
    menu0frm = std::make_unique<Tmenu0frm>(*this);
    menu0frm->FormCreate();
    calculators = std::make_unique<Calculators>();
    assignPatternTexts(calculators->kyokaku);
    menu0frm->screenSizeCheck();

    messages = std::make_unique<MessageBoxSink>();
    // Built from messages, so the sink has to be made first.
    kanMo1 = std::make_unique<TKanMo1>(*messages);
    nitibanfrm = std::make_unique<Tnitibanfrm>(*calculators, *kanMo1);
    hoshimidb1 = std::make_unique<Thoshimidb1>();
    // A failed open is recorded and shown but not fatal: the lines after it still attach this
    // store to every board screen.
    if (auto error = hoshimidb1->hoshimidb1Create(startup.calendarFolder, computeBoards)) {
        calendarError = *error;
        showErrorBox(nullptr, *error);
    }
    nitibanfrm->attach(*hoshimidb1);
    tukibanfrm = std::make_unique<Ttukibanfrm>(*calculators, *kanMo1);
    tukibanfrm->attach(*hoshimidb1);
    nenbanfrm = std::make_unique<Tnenbanfrm>(*calculators, *kanMo1);
    nenbanfrm->attach(*hoshimidb1);
    jibanfrm = std::make_unique<Tjibanfrm>(*calculators, *kanMo1);
    jibanfrm->attach(*hoshimidb1);
    // The board order is year, month, day, hour; the purpose screens and the planner get this same
    // list.
    const BoardScreens boards = {nenbanfrm.get(), tukibanfrm.get(), nitibanfrm.get(), jibanfrm.get()};
    prntunt = std::make_unique<Tprntunt>();
    for (TBoardScreen* s : boards) s->setPrintModule(prntunt.get());
    for (const Purpose& p : purposes())
        purposeMenus.push_back(std::make_unique<TPurposeMenu>(p, boards, *kanMo1, startup.today));
    planfrm =
        std::make_unique<Tplanfrm>(boards, *kanMo1, prntunt.get(), startup.calendarFolder, startup.today);
    versionfrm = std::make_unique<Tversionfrm>();
    oukihlp = std::make_unique<Toukihlp>();
    houitorifrm = std::make_unique<Thouitorifrm>(prntunt.get());
    for (TBoardScreen* s : boards) s->setHouitoriWindow(houitorifrm.get());
    aboutBox = std::make_unique<TAboutBox>();
    dbdumpForm = std::make_unique<TDBDUMPForm>();
    nitibanfrm->setDumpWindow(dbdumpForm.get());
}

} // namespace hoshi
