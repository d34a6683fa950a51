#pragma once
// Writing the settings file "Quenstd.kfg" from a window: a write that failed is
// told to the user ("Fehler beim Schreiben der Datei!" with the path), so a
// change is never lost without a word.
class QWidget;

// Writes the settings block; false when that failed (reported).
bool saveSettings(QWidget* parent = nullptr);
// Tells the user that the settings file could not be written.
void reportSettingsWriteFailure(QWidget* parent = nullptr);

// One occasion may write the settings more than once (closing result entry also
// hides the target display, which writes them too; ending the program destroys
// windows that may write on hiding). While an occasion lasts, a failure is told
// only once. Occasions may nest; the outermost one counts.
class SettingsWriteOccasion {
public:
    SettingsWriteOccasion();
    ~SettingsWriteOccasion();
    SettingsWriteOccasion(const SettingsWriteOccasion&) = delete;
    SettingsWriteOccasion& operator=(const SettingsWriteOccasion&) = delete;
};
