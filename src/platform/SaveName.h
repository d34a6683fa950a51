#pragma once
// The name a save dialog writes, from what the user typed and the file type
// chosen in it. One rule for every save dialog of the program: the dialog asks
// about that very file before it closes, and the window that writes it gets the
// same name again from the same rule (only the choice of the writer is its own).
#include <QString>
#include <QStringList>

namespace platform {

// Which extension a typed name keeps; a name ending in none of them gets the
// chosen type's first extension appended.
enum class KeptEnding {
    // An extension of any file type of the dialog: "LISTE.DBF" typed with the
    // HTML type stays (the window then writes by the name's ending or by the type).
    AnyType,
    // Only the chosen type's own: "liste.dbf" with the CSV type becomes
    // "liste.dbf.csv".
    ChosenType,
    // Any extension at all, as a default extension does: "muster.txt" stays.
    Any,
};

// The extensions a file type names, in its order: "Bilder (*.png *.JPG)" gives
// "png", "JPG"; "Alle (*)" none.
QStringList typeExtensions(const QString& typ);

// The name to write for the typed `name` with the type `typ` chosen among the
// types of `filter` ("Text(*.txt);;CSV (*.csv)"). Blanks around the typed file
// name and dots at its end are dropped (empty when nothing remains); an extension
// is compared without regard to case and kept as typed. A type without an
// extension appends `defaultSuffix` to a name without one.
QString saveNameForType(const QString& name, const QString& filter, const QString& typ,
                        KeptEnding kept, const QString& defaultSuffix = QString());

// The name a save dialog itself had put into its field (its proposal, or a file
// picked in its list), after the user changed the type from `alterTyp` to
// `neuerTyp`: an extension of the old type becomes the new type's first one;
// any other name stays.
QString nameForChangedType(const QString& name, const QString& alterTyp, const QString& neuerTyp);

} // namespace platform
