#pragma once
// The complete output ("Komplettausgabe"), window-free: under one print profile,
// the ranking of every named target of the open list, one block per target and
// class group, as text (table or running text), CSV or an HTML page. The
// rankings come from the standard builder; the renderers turn blocks and options
// into text.
#include "data/QuenEinstellungen.h"
#include "data/QuenSortliste.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct CompleteOutputOptions {
    _druckprofil profil{};
    std::array<_scheibe, 15> scheiben{};
    QString listenAnwender;
    QString kopfzeile;
    int klassensystem = 0;
    QStringList klassen; // the names of the classes in use (0 .. k - 1)
    bool vereinsname = false;
    int beteiligung = 0;
    QString cssName; // file-name part of the active style sheet; empty: no link
    QDateTime zeitpunkt;
};

// The options of profile `profil` of the settings over the open list, now.
CompleteOutputOptions CompleteOutputOptionsAusListe(int profil);

// One block: a target, its class mask and the rows of its ranking.
struct CompleteOutputBlock {
    int scheibe = 0;
    std::array<uint8_t, 15> maske{};
    std::vector<_zsort> rows;
};

// The grouping of the profile: for each named target in slot order, one mask of
// its whole class row when its classes are output together, else one mask per
// marked class.
std::vector<CompleteOutputBlock> completeOutputGroups(const CompleteOutputOptions& o);
// The groups with their rankings (each built by the standard builder, which
// replaces `Sortliste`); a group without rows is kept with none.
std::vector<CompleteOutputBlock> completeOutputBlocks(const CompleteOutputOptions& o);

// Rows of a block that the profile outputs: they stop at the first row whose
// place exceeds the participants limit of its kind.
int completeOutputRowCount(const CompleteOutputBlock& b, const _druckprofil& p);
// Value positions the profile outputs for a row kind (ring 12, Teiler 3 at most).
int completeOutputValueLimit(const _zsort& z, const _druckprofil& p);
// The largest number of value columns any output row of the block needs: up to
// its highest filled position within the values limit.
int completeOutputColumns(const CompleteOutputBlock& b, const _druckprofil& p);

QString completeOutputText(const std::vector<CompleteOutputBlock>& blocks,
                           const CompleteOutputOptions& o);
QString completeOutputCsv(const std::vector<CompleteOutputBlock>& blocks,
                          const CompleteOutputOptions& o);
QString completeOutputHtml(const std::vector<CompleteOutputBlock>& blocks,
                           const CompleteOutputOptions& o);
