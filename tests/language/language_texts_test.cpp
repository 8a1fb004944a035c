// The texts the message, notification, progress, update, icon-pack,
// run-before/after and shortcut records and the general tables fix in every
// language, the texts composed from them, and the names they hand to the
// shared library's formatters.
#include "language/balloon_hints.h"
#include "language/detailed_progress_strings.h"
#include "language/general_tables.h"
#include "language/icon_pack_strings.h"
#include "language/language_state.h"
#include "language/message_dialogs.h"
#include "language/shortcut_key_names.h"
#include "language/text_records.h"
#include "language/updater_strings.h"
#include "shared/date_format.h"
#include "shared/date_time_value.h"
#include "shared/strings_utils.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// These serve both as the argument of a switch and as the index into the five texts of a row, so
// the order of the texts in the tables here hangs on them.
constexpr int DE = 0, EN = 1, FR = 2, IT = 3, RO = 4;

// Every test leaves English in force, whatever it switched to.
class LanguageTexts : public ::testing::Test {
protected:
  void TearDown() override { SwitchTextLanguage(EN); }
  // A failed switch ends only this helper: the failure is recorded, but the test that called it
  // goes on.
  static void Use(int Language) { ASSERT_TRUE(SwitchTextLanguage(Language)); }
};

struct TGiven {
  const char *Name;
  // A function and not a value, because the text has to be read anew after each switch; a value
  // taken while the table is built would hold one language only.
  std::function<QString()> Read;
  const char *Texts[5]; // DE, EN, FR, IT, RO
};

// Switches once for each language and reads all rows in it. Romanian is in force afterwards, so a
// test that goes on has to pick its language again.
void ExpectGiven(const std::vector<TGiven> &Rows) {
  for (int language : {DE, EN, FR, IT, RO}) {
    ASSERT_TRUE(SwitchTextLanguage(language));
    for (const TGiven &row : Rows)
      EXPECT_EQ(row.Read(), QString::fromUtf8(row.Texts[language]))
          << row.Name << " in language " << language;
  }
}

} // namespace

TEST_F(LanguageTexts, ButtonsAsGivenInEveryLanguage) {
  ExpectGiven({
      {"Yes", [] { return MessageDialogsButtons()->Yes; }, {"Ja", "Yes", "Oui", "Sì", "Da"}},
      {"No", [] { return MessageDialogsButtons()->No; }, {"Nein", "No", "No", "No", "Nu"}},
      {"YesToAll",
       [] { return MessageDialogsButtons()->YesToAll; },
       {"Ja für alle", "Yes for all", "Oui pour tous", "Sì per tutti", "Da pentru toate"}},
      {"NoToAll",
       [] { return MessageDialogsButtons()->NoToAll; },
       {"Nein für alle", "No for all", "Non pour tous", "No per tutti", "Nu pentru toate"}},
      {"Cancel",
       [] { return MessageDialogsButtons()->Cancel; },
       {"Abbrechen", "Cancel", "Annuler", "Cancella", "Anulează"}},
      {"MinimiseToTray",
       [] { return MessageDialogsButtons()->MinimiseToTray; },
       {"Zum Systemtray minimieren", "Minimise to system tray", "Réduire dans la barre des tâches",
        "Ridurre a icona nella barra delle applicazioni", "Minimizați la zona de notificări"}},
  });
}

TEST_F(LanguageTexts, MessageRowsThatDifferInForm) {
  // The languages are not built alike, and the rows hold them to that: German and French break the
  // last sentence once more with \r\n, the Romanian count of further profiles has no full stop,
  // the Romanian filters are in English, and Italian and Romanian offer *.html without *.htm.
  ExpectGiven({
      {"ProgramNotClosedCorrectly",
       [] { return MessageDialogs()->ProgramNotClosedCorrectly; },
       {"Kovra Rizero wurde beim letzten Mal nicht ordnungsgemäß beendet!\r\n\r\nBitte beenden Sie "
        "Kovra Rizero immer ordnungsgemäß,\r\num einen potentiellen Datenverlust zu vermeiden.",
        "Kovra Rizero was not closed properly the last time!\r\n\r\nPlease close Kovra Rizero "
        "always properly to avoid a potential data loss.",
        "Kovra Rizero n'a pas été fermé correctement la dernière fois !\r\n\r\nVeuillez toujours "
        "fermer Kovra Rizero correctement pour prévenir\r\nune perte potentielle des données.",
        "Kovra Rizero non è stato chiuso correttamente l'ultima volta!\r\n\r\nChiudi sempre Kovra "
        "Rizero correttamente per evitare una potenziale perdita di dati.",
        "Kovra Rizero nu a fost închis corect ultima dată!\r\n\r\nVă rugăm să închideți "
        "întotdeauna Kovra Rizero corect pentru a evita o potențială pierdere de date."}},
      {"StopCMDClient",
       [] { return MessageDialogs()->StopCMDClient; },
       {"Bitte beenden Sie den Kovra Rizero Server-Client und versuchen Sie es erneut!",
        "Please close the Kovra Rizero Client (kvcommandclient) and try again!",
        "Veuillez fermer le Client de Commande de Kovra Rizero (kvcommandclient) et essayez à "
        "nouveau !",
        "Chiudi il Kovra Rizero Client (kvcommandclient) e riprova!",
        "Vă rugăm să închideți Kovra Rizero Client (kvcommandclient) și să încercați din nou!"}},
      {"AndNMoreProfiles",
       [] { return MessageDialogs()->AndNMoreProfiles; },
       {"und %d weitere Profile.", "and %d more profiles.", "et %d profils de plus.",
        "e altri %d profili.", "și încă %d profile"}},
      {"TextFilesFilter",
       [] { return MessageDialogs()->TextFilesFilter; },
       {"Alle Dateien|*.*|Textdateien|*.txt", "All files|*.*|Text files|*.txt",
        "Tous les fichiers|*.*|Fichiers texte|*.txt", "Tutti i file|*.*|File di testo|*.txt",
        "All files|*.*|Text files|*.txt"}},
      {"HTMLFilesFilter",
       [] { return MessageDialogs()->HTMLFilesFilter; },
       {"Alle Dateien|*.*|HTML-Dateien|*.html; *.htm", "All files|*.*|HTML files|*.html; *.htm",
        "Tous les fichiers|*.*|Fichiers HTML|*.html; *.htm", "Tutti i file|*.*|File HTML|*.html",
        "All files|*.*|HTML files|*.html"}},
  });
  // The table run ended in Romanian, so the single checks choose their language first.
  Use(DE);
  EXPECT_EQ(MessageDialogs()->CloseProgram,
            QString::fromUtf8("Wenn Sie Kovra Rizero beenden, werden keine Profile mehr "
                              "automatisch ausgeführt.\r\n\r\nSind Sie sicher, dass Sie Kovra "
                              "Rizero beenden wollen?"));
  EXPECT_EQ(MessageDialogs()->StopCMDServer,
            QString::fromUtf8("Bitte beenden Sie den Kovra Rizero Server und versuchen Sie es "
                              "erneut!"));
  // The address is taken from ProductWebAddress, so the test follows a change of it and holds only
  // the end of the sentence around it.
  EXPECT_TRUE(MessageDialogs()->ReinstallNeeded.endsWith(ProductWebAddress() + " herunter."));
  Use(IT);
  EXPECT_TRUE(MessageDialogs()->UpdaterNotFound.startsWith(
      QString::fromUtf8("Un file richiesto (kovra-updater) per eseguire")));
  Use(EN);
  EXPECT_EQ(MessageDialogs()->StopUpdater,
            QStringLiteral("Please close the Kovra Rizero Updater (kovra-updater) and try again!"));
  EXPECT_EQ(MessageDialogs()->RestartProgram,
            QStringLiteral("Do you really want to restart Kovra Rizero?"));
}

TEST_F(LanguageTexts, DeleteConfirmationListsFiveNamesAndCountsTheRest) {
  // No switch comes before this, so the test counts on English being in force, which TearDown
  // leaves behind.
  const QString question =
      "Do you really want to move the following profiles to the recycle bin?\r\n\r\n";
  const QStringList seven = {"a", "b", "c", "d", "e", "f", "g"};
  // Seven names: five are listed, 7 - 5 = 2 are counted, with a blank line between list and count.
  EXPECT_EQ(DeleteProfilesConfirmationText(seven),
            question + "a\r\nb\r\nc\r\nd\r\ne\r\n\r\nand 2 more profiles.");
  // Six names leave 1, which takes the singular text.
  EXPECT_EQ(DeleteProfilesConfirmationText(seven.mid(0, 6)),
            question + "a\r\nb\r\nc\r\nd\r\ne\r\n\r\nand 1 more profile.");
  // Exactly five names fit the list, so no count follows and the text ends without a line break.
  EXPECT_EQ(DeleteProfilesConfirmationText(seven.mid(0, 5)), question + "a\r\nb\r\nc\r\nd\r\ne");
  Use(RO);
  // The Romanian pattern "și încă %d profile" with 2 filled in; it has no full stop.
  EXPECT_TRUE(
      DeleteProfilesConfirmationText(seven).endsWith(QString::fromUtf8("și încă 2 profile")));
}

// Starting in Italian must not leave the confirmation of a multiple run empty.
TEST_F(LanguageTexts, ItalianConfirmsARunOfSeveralProfilesInItalian) {
  Use(IT);
  EXPECT_EQ(MessageDialogs()->ConfirmProfileRunExecutionMultiple,
            QStringLiteral("Vuoi davvero eseguire i seguenti profili?"));
}

// The field names speak of a DLL, the texts must not: each has to name 7z.so in all five
// languages.
TEST_F(LanguageTexts, NotificationsNameTheLinuxLibrary) {
  for (int language : {DE, EN, FR, IT, RO}) {
    Use(language);
    for (const QString &text :
         {BalloonHints()->Error7zDLLNotFound, BalloonHints()->Error7zDLLOutdated,
          BalloonHints()->Error7zDLLNotOfficial}) {
      EXPECT_TRUE(text.contains(QStringLiteral("7z.so"))) << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral(".dll"))) << text.toStdString();
    }
  }
}

// The captions take the action word, the count and the size in this order: "%s %s Element (%s)"
// with Processing, 1 and 1 KiB gives "Processing 1 Element (1 KiB)". German and French have a word
// between the first two; the German one moves to the front when there is no action word.
TEST_F(LanguageTexts, ProgressRowsAsGiven) {
  ExpectGiven({
      {"caption singular",
       [] { return DetailedProgressStrings()->DetailDialogCaptionSingular; },
       {"%s von %s Element (%s)", "%s %s Element (%s)", "%s de %s élément (%s)",
        "%s %s Elemento (%s)", "%s %s Element (%s)"}},
      {"caption plural",
       [] { return DetailedProgressStrings()->DetailDialogCaptionPlural; },
       {"%s von %s Elementen (%s)", "%s %s Elements (%s)", "%s de %s éléments (%s)",
        "%s %s Elementi (%s)", "%s %s Elemente (%s)"}},
      {"found singular",
       [] { return DetailedProgressStrings()->DetailsDialogFoundCaptionSingular; },
       {"%s Element (%s) wurde gefunden ...", "%s Element (%s) found ...",
        "%s élément (%s) trouvé ...", "%s Elemento (%s) trovato ...", "%s Element (%s) găsit ..."}},
      {"found plural",
       [] { return DetailedProgressStrings()->DetailsDialogFoundCaptionPlural; },
       {"%s Elemente (%s) wurden gefunden ...", "%s Elements (%s) found ...",
        "%s éléments (%s) trouvé ...", "%s Elementi (%s) trovato ...",
        "%s Elements (%s) găsit ..."}},
  });
  Use(FR);
  EXPECT_EQ(DetailedProgressStrings()->DetailsCurrentElement, QStringLiteral("Nom :"));
  EXPECT_EQ(DetailedProgressStrings()->DetailedTo, QStringLiteral("To"));
  Use(RO);
  EXPECT_EQ(DetailedProgressStrings()->DetailedTimeElapsed, QString::fromUtf8("Timp rămas"));
  EXPECT_EQ(DetailedProgressStrings()->DetailedTimeLeft, QString::fromUtf8("Timp rămas"));
}

// The number chooses the form and the ready-made string beside it is shown. Only 1 takes the
// singular, so 0 reads "0 Elements". Without an action word the pattern would begin with the blank
// after the first placeholder, which has to be gone from the result.
TEST_F(LanguageTexts, DetailsCaptionIsSingularOnlyForOneAction) {
  struct Case {
    QString Action;
    qint64 Count;
    const char *Expected;
  } cases[] = {{"Processing", 1, "Processing 1 Element (1 KiB)"},
               {"Processing", 0, "Processing 0 Elements (1 KiB)"},
               {"Processing", 2, "Processing 2 Elements (1 KiB)"},
               {"", 2, "2 Elements (1 KiB)"}};
  for (const Case &c : cases)
    EXPECT_EQ(DetailDialogCaption(c.Action, c.Count, QString::number(c.Count), "1 KiB"),
              QString::fromUtf8(c.Expected));
}

TEST_F(LanguageTexts, ActionWordOfEachCopyMode) {
  Use(DE);
  // The expected words come from the record itself, so this holds the assignment of modes to words
  // and leaves the wording free. The exact variants share the word of their plain mode, and
  // mirroring reads like a copy.
  const auto texts = DetailedProgressStrings();
  const struct {
    TCopyModes Mode;
    QString Word;
  } cases[] = {{TCopyModes::_SimpleCopy, texts->Processing},
               {TCopyModes::_ExactCopy, texts->Processing},
               {TCopyModes::_Mirroring, texts->Processing},
               {TCopyModes::_Move, texts->Moving},
               {TCopyModes::_ExactMove, texts->Moving},
               {TCopyModes::_Compress, texts->CompressingNow},
               {TCopyModes::_ExactCompress, texts->CompressingNow},
               {TCopyModes::_Synchronise, texts->Synchronising}};
  for (const auto &c : cases)
    EXPECT_EQ(CopyModeActionWord(c.Mode), c.Word) << int(c.Mode);
  // While the archive is built the caption has no action word and no leading
  // blank.
  EXPECT_EQ(DetailDialogCaption(QString(), 3, "3", "2 KiB"),
            QStringLiteral("von 3 Elementen (2 KiB)"));
}

// Both texts are held as they stand: Romanian shows the English words for the main program,
// Italian names the update in the singular.
TEST_F(LanguageTexts, UpdaterRowsThatKeepTheirForm) {
  Use(RO);
  EXPECT_EQ(UpdaterStrings()->ProgramUpdate, QStringLiteral("Main program"));
  Use(IT);
  EXPECT_EQ(UpdaterStrings()->DownloadingUpdates, QStringLiteral("Scaricare l'aggiornamento"));
}

// The second argument is the state. State 0 gives the found caption and the download button, state
// 1 the install button; the changelog text depends on the language alone.
TEST_F(LanguageTexts, UpdateNoticeTextsFollowTheState) {
  const char *found[5] = {
      "Updates für Kovra Rizero verfügbar", "Updates available for Kovra Rizero",
      "Mise à jour pour Kovra Rizero disponible", "Aggiornamenti disponibili per Kovra Rizero",
      "Actualizări disponibile pentru Kovra Rizero"};
  const char *install[5] = {"Updates jetzt installieren", "Install updates now",
                            "Installer les mises à jour maintenant",
                            "Installa gli aggiornamenti ora", "Instalați actualizările acum"};
  for (int language : {DE, EN, FR, IT, RO}) {
    LoadUpdateInfoWindowStrings(language, 0);
    EXPECT_EQ(UpdateInfoWindowStrings()->Caption, QString::fromUtf8(found[language]));
    const QString changelog = UpdateInfoWindowStrings()->ShowUpdateInfo;
    LoadUpdateInfoWindowStrings(language, 1);
    EXPECT_EQ(UpdateInfoWindowStrings()->InstallUpdatesNow, QString::fromUtf8(install[language]));
    EXPECT_EQ(UpdateInfoWindowStrings()->ShowUpdateInfo, changelog);
  }
  LoadUpdateInfoWindowStrings(EN, 0);
  const auto before = UpdateInfoWindowStrings();
  // State 7 has no texts, so the caption and the button keep the English of state 0, while the
  // changelog text, which needs no state, turns German.
  LoadUpdateInfoWindowStrings(DE, 7);
  EXPECT_EQ(UpdateInfoWindowStrings()->Caption, before->Caption);
  EXPECT_EQ(UpdateInfoWindowStrings()->InstallUpdatesNow, QStringLiteral("Download updates now"));
  EXPECT_EQ(UpdateInfoWindowStrings()->ShowUpdateInfo,
            QString::fromUtf8("Änderungen im Browser anzeigen"));
  // 9 is no language: the caption does not change, although the state is a valid one.
  LoadUpdateInfoWindowStrings(9, 1);
  EXPECT_EQ(UpdateInfoWindowStrings()->Caption, before->Caption);
}

TEST_F(LanguageTexts, IconPacksAndRunBeforeAfterRows) {
  ExpectGiven({
      {"tiltVanuWhite",
       [] { return IconPackTitles()->tiltVanuWhite; },
       {"Vanu White (für Dark-Mode)", "Vanu White (for dark mode)",
        "Vanu White (pour le mode nuit)", "Vanu Bianco (per il modo scuro)",
        "Vanu White (pentru modul întunecat)"}},
      {"tiltVanuRed description",
       [] { return IconPackDescriptions()->tiltVanuRed; },
       {"Minimalistischer Stil in der Farbe \"Kovra rot\"",
        "Minimalist style colored in \"Kovra red\"", "Style minimaliste de couleur \"Kovra rouge\"",
        "Stile minimalista colorato in \"Kovra red\"",
        "Stil minimalist în culoare \"roșu Kovra\""}},
  });
  Use(RO);
  EXPECT_EQ(RunBeforeAfterStrings()->RunBeforeAfterOptionTitles[5],
            QString::fromUtf8("Oprește în caz de eroare"));
  Use(EN);
  EXPECT_EQ(RunBeforeAfterOptionHint(4),
            QStringLiteral("Possible values: normal, minimised, maximised"));
  EXPECT_EQ(RunBeforeAfterOptionHint(0), QStringLiteral("Start parameters can be specified here "));
  // A stored display mode is an index, so it reads in the language in force.
  const int stored = 2;
  // The index 2 was chosen without regard to a language. It is the third mode, counted from 0, and
  // German names it "maximiert", in line with the third value of the English hint above.
  Use(DE);
  EXPECT_EQ(RunBeforeAfterStrings()->ShowCommandArray[stored], QStringLiteral("maximiert"));
}

// The plus sign is part of the modifier texts, so code that puts a modifier before a key name must
// not add one of its own: "STRG+" and "Einfügen" already make "STRG+Einfügen".
TEST_F(LanguageTexts, ShortcutKeyNamesAsGiven) {
  ExpectGiven({
      {"Tab",
       [] { return TranslateShortCutText()->Key_Tabulator; },
       {"Tab", "Tab", "Tab", "Scheda", "Fila"}},
      {"Enter",
       [] { return TranslateShortCutText()->Key_Return; },
       {"Enter", "Enter", "Enter", "Inserire", "Enter"}},
      {"Space",
       [] { return TranslateShortCutText()->Key_Space; },
       {"Leertaste", "Space", "Space", "Spazio", "Spațiu"}},
      {"Home",
       [] { return TranslateShortCutText()->Key_Home; },
       {"Home", "Home", "Home", "Casa", "Home"}},
      {"Right",
       [] { return TranslateShortCutText()->Key_Right; },
       {"Rechts", "Right", "Right", "A destra", "Dreapta"}},
      {"Down",
       [] { return TranslateShortCutText()->Key_Down; },
       {"Unten", "Down", "Down", "Giù", "Jos"}},
      {"Insert",
       [] { return TranslateShortCutText()->Key_Insert; },
       {"Einfügen", "Insert", "Insert", "Inserire", "Insert"}},
      {"Delete",
       [] { return TranslateShortCutText()->Key_Delete; },
       {"Entfernen", "Del", "Del", "Del", "Del"}},
      {"Ctrl",
       [] { return TranslateShortCutText()->Key_Ctrl; },
       {"STRG+", "Ctrl+", "Ctrl+", "Ctrl+", "Ctrl+"}},
      {"Shift",
       [] { return TranslateShortCutText()->Key_Shift; },
       {"Shift+", "Shift+", "Maj+", "Shift+", "Shift+"}},
  });
}

// The lists are counted from 0, so the index is not the number a user sees: September is 8, the
// third step 2, and the level shown as "9 - Ultra" stands at 5. Encryption 3 is an index already.
TEST_F(LanguageTexts, GeneralTableRowsAsGiven) {
  ExpectGiven({
      {"export filter",
       [] { return GeneralTables()->FileDialogFilters[0]; },
       {"Alle Dateien|*.*|Kovra Rizero Profile|*.kvp-export",
        "All files|*.*|Kovra Rizero profiles|*.kvp-export",
        "Tous les fichiers|*.*|Profils Kovra Rizero|*.kvp-export",
        "Tutti i file|*.*|Kovra Rizero profili|*.kvp-export",
        "Toate fișierele|*.*|Kovra Rizero profiles|*.kvp-export"}},
      {"sHide",
       [] { return GeneralTables()->sHide; },
       {"Kovra Rizero zum Tray minimieren", "Minimise Kovra Rizero to tray",
        "Réduire Kovra Rizero dans la barre des tâches", "Ridurre a icona Kovra Rizero nel vassoio",
        "Minimizează Kovra Rizero în tava de sistem"}},
      {"sShow",
       [] { return GeneralTables()->sShow; },
       {"Kovra Rizero anzeigen", "Show Kovra Rizero", "Agrandir Kovra Rizero",
        "Mostra Kovra Rizero", "Comută la Kovra Rizero"}},
      {"level 9",
       [] { return GeneralTables()->CompressionLevelNames[5]; },
       {"9 - Ultra", "9 - Ultra", "9 - Ultra", "9 - Ultra", "9 - Ultra"}},
      {"encryption 3",
       [] { return GeneralTables()->EncryptionMethodNames[3]; },
       {"Zip Crypto", "Zip Crypto", "Zip Crypto", "Zip Crypto", "Zip Crypto"}},
      {"short September",
       [] { return GeneralTables()->ShortMonthNames[8]; },
       {"Sep", "Sept", "sept.", "Set", "sept."}},
      {"short May",
       [] { return GeneralTables()->ShortMonthNames[4]; },
       {"Mai", "May", "mai", "Mag", "mai"}},
      // Romanian dates take Romanian month abbreviations, as the others
      // take their own.
      {"short June",
       [] { return GeneralTables()->ShortMonthNames[5]; },
       {"Jun", "Jun", "juin", "Giu", "iun."}},
      // The step points at the wizard's Forward button and names it.
      {"intro step 3",
       [] { return GeneralTables()->IntroStepTexts[2]; },
       {"Klicken Sie auf \"Weiter\"", "Click on \"Forward\"", "Cliquez sur \"Suivant\"",
        "Clicca su \"Avanti\"", "Faceți clic pe \"Înainte\""}},
      {"unit 2",
       [] { return GeneralTables()->SizeUnitNames[1]; },
       {"KiB", "KiB", "Kio", "KiB", "KiB"}},
  });
}

// The descriptions are put together from texts that also stand alone in the tables, so a renamed
// mode or a new warning has to turn up in both places.
TEST_F(LanguageTexts, DescriptionsJoinTheirPieces) {
  for (int language : {DE, EN, FR, IT, RO}) {
    Use(language);
    const auto tables = GeneralTables();
    EXPECT_TRUE(tables->CopyModeDescriptions[1].contains("\"" + tables->CopyModeNames[0] + "\""));
    // The two methods at 6 and 7 end with the shared warning, set off by a blank line.
    for (int i : {6, 7})
      EXPECT_TRUE(
          tables->ComparisonMethodDescriptions[i].endsWith("\r\n\r\n" + tables->ComparisonWarning));
    // One placeholder stays open in each description; a second or a missing one would not fit a
    // single argument.
    for (const QString &description : tables->CopyModeDescriptions)
      EXPECT_EQ(description.count(QStringLiteral("%s")), 1) << description.toStdString();
  }
  Use(EN);
  // The name of the first mode is already filled in, while the %s for the mode itself is still
  // open.
  EXPECT_TRUE(GeneralTables()->CopyModeDescriptions[1].startsWith(
      "The processing mode \"%s\" is just as fast as the processing mode \"Simple copy\", but "
      "there is a difference.\r\n\r\n"));
}

// Needs no language, hence no fixture. Description and patterns alternate between bars; each pair
// becomes "description (patterns)", pairs are joined with two semicolons, and *.* becomes a bare
// *, which also covers names without a dot.
TEST(FileDialogFilterToQt, PairsBecomeQtFilters) {
  EXPECT_EQ(FileDialogFilterToQt("All files|*.*|Text files|*.txt"),
            "All files (*);;Text files (*.txt)");
  // Several patterns are separated by a semicolon and a blank in the source, by a blank alone in
  // Qt.
  EXPECT_EQ(FileDialogFilterToQt("All files|*.*|HTML files|*.html; *.htm"),
            "All files (*);;HTML files (*.html *.htm)");
  EXPECT_EQ(FileDialogFilterToQt("All files|*.*|Kovra Rizero profiles|*.kvp-export"),
            "All files (*);;Kovra Rizero profiles (*.kvp-export)");
  // A trailing description without patterns is dropped.
  EXPECT_EQ(FileDialogFilterToQt("All files|*.*|Broken"), "All files (*)");
  // Nothing in, nothing out, not even an empty pair of brackets.
  EXPECT_EQ(FileDialogFilterToQt(""), "");
}

// The prefixes m7 and mz lead to the same texts: the method name behind them picks the entry, so
// m7Copy is 0, m7Deflate64 1, mzLzma 3 and mzPpmd 4. The flag chooses the sub-title when true and
// the description when false.
TEST_F(LanguageTexts, CompressionAndEncryptionTextsByFamily) {
  const auto tables = GeneralTables();
  EXPECT_EQ(CompressionMethodText("m7Deflate64", true), tables->CompressionMethodSubTitles[1]);
  EXPECT_EQ(CompressionMethodText("mzLzma", false), tables->CompressionMethodDescriptions[3]);
  EXPECT_EQ(CompressionMethodText("m7Copy", true), tables->CompressionMethodSubTitles[0]);
  EXPECT_EQ(CompressionMethodText("mzPpmd", true), tables->CompressionMethodSubTitles[4]);
  // A name no family knows gives an empty text, not the first family's.
  EXPECT_EQ(CompressionMethodText("unknown", true), QString());
  EXPECT_EQ(EncryptionMethodText(2), tables->EncryptionMethodDescriptions[2]);
  // The methods end at 3, so 4 is the first index without a text.
  EXPECT_EQ(EncryptionMethodText(4), QString());
}

// Every list an enumeration indexes is read through one accessor: each
// member has its text, and a value outside the enumeration (a damaged file,
// a list box with nothing chosen) gives an empty text instead of a read
// beyond the list.
TEST_F(LanguageTexts, ListsBoundToAnEnumerationAnswerEachMemberAndNothingElse) {
  const auto tables = GeneralTables();
  // Member only lends its type, from which E is taken; its value is not used.
  const auto check = [](const auto &List, auto Member, const char *Name) {
    using E = decltype(Member);
    // Counting up and casting presumes that the members run from 0 without gaps. A member added
    // without a text fails here.
    for (int i = 0; i < EnumCount<E>(); ++i)
      EXPECT_FALSE(EnumListEntry(List, static_cast<E>(i)).isEmpty()) << Name << " " << i;
    // One below the first member, one past the last, and 255, the largest value a byte can hold.
    for (const int outside : {-1, EnumCount<E>(), 255})
      EXPECT_EQ(EnumListEntry(List, static_cast<E>(outside)), QString()) << Name << " " << outside;
  };
  // Three lists share the copy modes and two each the comparison, encryption and compression
  // enumerations, so a new member needs a text in each of them.
  check(tables->CopyModeNames, TCopyModes(), "copy mode names");
  check(tables->CopyModeSubs, TCopyModes(), "copy mode sub-texts");
  check(tables->CopyModeDescriptions, TCopyModes(), "copy mode descriptions");
  check(tables->IntervalModeNames, TIntervalModes(), "interval modes");
  check(tables->ComparisonMethodNames, TFileComparisonTypes(), "comparison names");
  check(tables->ComparisonMethodDescriptions, TFileComparisonTypes(), "comparison texts");
  check(tables->LogicalOperatorWords, TFileComparisonLogics(), "logic words");
  check(tables->ProfilePriorityNames, TProfilePriority(), "priorities");
  check(tables->EncryptionMethodNames, TZipEncryptionMethod(), "encryption names");
  check(tables->EncryptionMethodDescriptions, TZipEncryptionMethod(), "encryption texts");
  check(tables->CompressionMethodSubTitles, TCompressionFamily(), "family sub-titles");
  check(tables->CompressionMethodDescriptions, TCompressionFamily(), "family texts");
  check(tables->LanguageNames, TLanguageList(), "languages");

  // English by way of an earlier TearDown, as this test does not switch.
  EXPECT_EQ(CopyModeDisplayName(TCopyModes::_Synchronise), "Synchronise");
  EXPECT_EQ(CopyModeDisplayName(static_cast<TCopyModes>(EnumCount<TCopyModes>())), QString());
  // A family beyond the list answers the first family's text.
  EXPECT_EQ(CompressionFamilyText(EnumCount<TCompressionFamily>(), true),
            tables->CompressionMethodSubTitles[cfStore]);
  EXPECT_EQ(EncryptionMethodText(-1), QString());
}

// The shared library's formatters sit below the language subsystem; a switch
// hands them the names of the new language, never the system's.
TEST_F(LanguageTexts, DatesAndSizesFollowTheProgramLanguage) {
  // 15 January 2024 was a Monday, so mmmm dddd has to give month and weekday in full, "Gennaio
  // Lunedì".
  const TDateTime january = DateTimeValue::EncodeDate(2024, 1, 15);
  Use(IT);
  EXPECT_EQ(FormatDateTime("mmmm dddd", january), QString::fromUtf8("Gennaio Lunedì"));
  Use(FR);
  // Only the unit word is looked for, so the way the number is written stays open.
  EXPECT_TRUE(FormatByteSize(2048, 0, false).contains(QStringLiteral("kibioctet")));
  Use(EN);
  EXPECT_TRUE(FormatByteSize(2048, 0, false).contains(QStringLiteral("Kibibyte")));
  // mmm takes the short name, the same "Sept" as English entry 8 of the short month table.
  EXPECT_EQ(FormatDateTime("mmm", DateTimeValue::EncodeDate(2024, 9, 1)), QStringLiteral("Sept"));
}

TEST_F(LanguageTexts, TheLanguageGlobalKeepsAnyIndexButOnlyALanguageLoads) {
  // Stored without a check: 255 is read back although no such language exists.
  SetCurrentLanguage(255);
  EXPECT_EQ(CurrentLanguage(), 255);
  // The languages are 0 to 4, so 5 is the first index with nothing to load.
  EXPECT_FALSE(LoadLanguageStrings(5));
  // Without this the global would still hold 255 when TearDown runs.
  SetCurrentLanguage(RO);
  EXPECT_EQ(CurrentLanguage(), RO);
}
