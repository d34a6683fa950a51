#pragma once
// Result entry, the target display and the ring counter, registered as the
// program's windows, on the result list of EingabeListe in the test's folder:
// the set-up of the ring counter tests, offscreen and on an X display alike.
#include "EingabeListe.h"
#include "FensterBedienung.h"
#include "FreshGlobals.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"
#include "scoring/QuenRzSchussEdit.h"
#include "scoring/QuenScheibe.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

struct CounterBesideEntry {
    // What a test works in from begin() to end(): its own folder, the messages
    // and sounds the windows gave, and fresh globals.
    std::unique_ptr<TestFolder> folder;
    std::unique_ptr<RecordingUi> ui;
    std::optional<FreshGlobals> fresh;

    TQuenErgListXErgebniseingabeDlg* entry = nullptr;
    TQuenRingzl_TlDlg* counter = nullptr;
    QPointer<TQuenScheibeDlg> display;

    // In the test's init().
    void begin() {
        folder = std::make_unique<TestFolder>();
        ui = std::make_unique<RecordingUi>();
        fresh.emplace();
    }

    // Writes the list, reads it and creates the windows for `target` (its target
    // display switched on) with the machine `machineType` on COM `com`.
    void create(int machineType, int target, int com) {
        using namespace eingabeliste;
        folder->write(kListe, baueListe());
        ZintDat.ErgDateiPfad = folder->file(kListe);
        QVERIFY(ReadErgebnisliste(ZintDat.ErgDateiPfad));
        ErgKopf.Scheiben[target].SpiegelAnzeigen = 1;
        ZintDat.EingabeScheibe = target;
        CnfDat.BeiTlnWechsel = 1;
        CnfDat.Maschinentyp = static_cast<int8_t>(machineType);
        CnfDat.Schnittstelle = com - 1;
        CnfDat.ZeigeNameFenster = 0;
        entry = new TQuenErgListXErgebniseingabeDlg;
        display = new TQuenScheibeDlg;
        counter = new TQuenRingzl_TlDlg;
        RegistriereFormular(&QuenErgListXErgebniseingabeDlg, entry);
        RegistriereFormular(&QuenScheibeDlg, display);
        RegistriereFormular(&QuenRingzl_TlDlg, counter);
    }

    // The counter's and the Disag's waits shortened, for a test's init().
    static void quickMachines() {
        TQuenRingzl_TlDlg::ResetDisagZustand();
        TQuenRingzl_TlDlg::Zeiten() = RingCounterTimings{0, 0};
        TRm3WinCom::Zeiten() = TRm3WinZeiten{10, 50, 5, 150, 60};
    }

    // Every machine's waits as the program has them, and no port pointed
    // elsewhere: for a test's cleanup().
    static void normalMachines() {
        TRm3WinCom::Zeiten() = TRm3WinZeiten{};
        TSamCom::Timings() = SamTimings{};
        TRikaCom::Timings() = RikaTimings{};
        TQuenRingzl_TlDlg::Zeiten() = RingCounterTimings{};
        platform::clearComPortDevicesForTests();
    }

    // Runs `person` inside result entry's modal loop, as the scorer meets it,
    // then closes result entry, also when a step failed.
    void asPerson(const std::function<void()>& person) {
        wennSichtbar(entry, [this, person] {
            QTRY_COMPARE(QApplication::activeModalWidget(), entry);
            person();
            entry->done(QDialog::Rejected);
        });
        entry->exec();
    }

    void destroy() {
        if (counter)
            counter->hide();
        if (entry)
            entry->hide();
        for (auto* v : {static_cast<const void*>(&QuenRingzl_TlDlg),
                        static_cast<const void*>(&QuenErgListXErgebniseingabeDlg),
                        static_cast<const void*>(&QuenScheibeDlg)})
            RegistriereFormular(v, nullptr);
        delete display; // the counter may have made it its own window
        delete counter; // result entry may have made it its own window
        delete entry;
        counter = nullptr;
        entry = nullptr;
    }

    // In the test's cleanup(): the windows, then what begin() made.
    void end() {
        destroy();
        ui.reset();
        fresh.reset();
        folder.reset();
    }
};

// The prompt of a Disag check request, registered as the program's window while
// it lives.
struct ShotPromptWindow {
    TQuenRzSchussEditDlg prompt;
    ShotPromptWindow() { RegistriereFormular(&QuenRzSchussEditDlg, &prompt); }
    ~ShotPromptWindow() { RegistriereFormular(&QuenRzSchussEditDlg, nullptr); }
    ShotPromptWindow(const ShotPromptWindow&) = delete;
    ShotPromptWindow& operator=(const ShotPromptWindow&) = delete;
};
