// The texts are written exactly as the users of each language have always
// seen them (including the Italian version text that repeats its last two
// lines), so nothing here is "corrected".
#include "startup/startup_strings.h"

namespace SharedLanguage {

namespace {

TGeneralStrings StringsDE() {
  TGeneralStrings s;
  s.WindowsVersionUnknown =
      QString::fromUtf8("Es ist ein Fehler während der Erkennung der Windowsversion "
                        "aufgetreten.\r\n\r\nDieses Programm wird nun beendet.\r\nBitte starten "
                        "Sie die Anwendung im Kompatibilitätsmodus\r\nmit mindestens Windows XP "
                        "als Betriebssystem neu, um dieses problem zu beheben.");
  s.WindowsOlderThanXP = QString::fromUtf8("Dieses Programm ist nur mit Windows XP und neuer "
                                           "kompatibel.\r\n\r\nDiese Anwendung wird nun beendet.");
  s.ProgramDescriptionShort =
      QString::fromUtf8("Eine professionelle und vollautomatische Rizero-Lösung");
  s.IgnoreSaveSettings = QString::fromUtf8(
      "Sie können dieses Programm nutzen, aber Änderungen werden nicht gespeichert!");
  s.RestartWithAdmin =
      QString::fromUtf8("Möchten Sie dieses Programm mit Administrator-Rechten starten?");
  s.CannotWriteToPath = QString::fromUtf8(
      "Dieses Programm hat keinen Zugriff auf das Konfigurationsverzeichnis:\r\n%s");
  s.FirstStartMessage = QString::fromUtf8(
      "Offensichtlich haben Sie diese Anwendung zum ersten Mal gestartet.\r\n\r\nMöchten Sie diese "
      "Anwendung im Portable-Modus verwenden?");
  s.ErrorCaption = QString::fromUtf8("Fehler");
  s.QuestionCaption = QString::fromUtf8("Bestätigung");
  s.ButtonYes = QString::fromUtf8("Ja");
  s.ButtonNo = QString::fromUtf8("Nein");
  s.ButtonClose = QString::fromUtf8("Schließen");
  s.ButtonCancel = QString::fromUtf8("Abbrechen");
  s.ButtonIgnore = QString::fromUtf8("Ignorieren");
  return s;
}

TGeneralStrings StringsEN() {
  TGeneralStrings s;
  s.WindowsVersionUnknown = QString::fromUtf8(
      "An error occurred while detecting your Windows version.\r\n\r\nThis program will be stopped "
      "now.\r\nPlease restart the application in compatibility mode\r\nwith at least Windows XP as "
      "operating system to resolve this problem.");
  s.WindowsOlderThanXP = QString::fromUtf8("This program is only compatible with Windows XP and "
                                           "newer.\r\n\r\nThis application will be stopped now.");
  s.ProgramDescriptionShort =
      QString::fromUtf8("A professional and fully automatic backup solution");
  s.IgnoreSaveSettings =
      QString::fromUtf8("You can use this program but modifications won't be saved!");
  s.RestartWithAdmin =
      QString::fromUtf8("Do you want to start this program with administrator privileges?");
  s.CannotWriteToPath =
      QString::fromUtf8("This program can not write to the configuration directory:\r\n%s");
  s.FirstStartMessage =
      QString::fromUtf8("Apparently you have started this application for the first "
                        "time.\r\n\r\nDo you want to use this application in portable mode?");
  s.ErrorCaption = QString::fromUtf8("Error");
  s.QuestionCaption = QString::fromUtf8("Confirmation");
  s.ButtonYes = QString::fromUtf8("Yes");
  s.ButtonNo = QString::fromUtf8("No");
  s.ButtonClose = QString::fromUtf8("Close");
  s.ButtonCancel = QString::fromUtf8("Cancel");
  s.ButtonIgnore = QString::fromUtf8("Ignore");
  return s;
}

TGeneralStrings StringsFR() {
  TGeneralStrings s;
  s.WindowsVersionUnknown =
      QString::fromUtf8("Une erreur s'est produite lors de la détection de votre version de "
                        "Windows.\r\n\r\nCe programme sera arrêté ici.\r\nVeuillez redémarrer "
                        "l'application en mode de compatibilité\r\navec au moins Windows XP comme "
                        "système d'exploitation pour résoudre ce problème.");
  s.WindowsOlderThanXP =
      QString::fromUtf8("Ce programme est uniquement compatible avec Windows XP et les versions "
                        "plus récentes.\r\n\r\nCette application sera arrêté ici.");
  s.ProgramDescriptionShort =
      QString::fromUtf8("Une solution de sauvegarde professionnelle et automatique");
  s.IgnoreSaveSettings = QString::fromUtf8(
      "Vous pouvez utiliser ce programme mais aucun changement ne sera sauvegardé !");
  s.RestartWithAdmin =
      QString::fromUtf8("Voulez-vous exécuter ce programme avec les droits d'administrateur ?");
  s.CannotWriteToPath = QString::fromUtf8(
      "Ce programme ne peut pas écrire dans le répertoire de configuration :\r\n%s");
  s.FirstStartMessage =
      QString::fromUtf8("Apparemment, vous avez lancé cette application pour la première "
                        "fois.\r\n\r\nVoulez-vous utiliser cette application en mode portable ?");
  s.ErrorCaption = QString::fromUtf8("Erreur");
  s.QuestionCaption = QString::fromUtf8("Confirmation");
  s.ButtonYes = QString::fromUtf8("Oui");
  s.ButtonNo = QString::fromUtf8("Non");
  s.ButtonClose = QString::fromUtf8("Fermer");
  s.ButtonCancel = QString::fromUtf8("Annuler");
  s.ButtonIgnore = QString::fromUtf8("Ignorer");
  return s;
}

TGeneralStrings StringsIT() {
  TGeneralStrings s;
  s.WindowsVersionUnknown = QString::fromUtf8(
      "Si è verificato un errore durante il rilevamento della tua versione di "
      "Windows.\r\n\r\nQuesto programma verrà interrotto ora.\r\nPer favore riavvia l'applicazione "
      "in modalità compatibilità\r\ncon almeno Windows XP come sistema operativo per risolvere "
      "questo problema.\r\nSi prega di riavviare l'applicazione in modalità compatibilità\r\ncon "
      "almeno Windows XP come sistema operativo per risolvere questo problema.");
  s.WindowsOlderThanXP =
      QString::fromUtf8("Questo programma è compatibile solo con Windows XP e "
                        "successivi.\r\n\r\nQuesta applicazione sarà fermata ora.");
  s.ProgramDescriptionShort =
      QString::fromUtf8("Una soluzione di backup professionale e completamente automatica");
  s.IgnoreSaveSettings =
      QString::fromUtf8("Potete usare questo programma ma le modifiche non saranno salvate!");
  s.RestartWithAdmin =
      QString::fromUtf8("Vuoi avviare questo programma con i privilegi di amministratore?");
  s.CannotWriteToPath = QString::fromUtf8(
      "Questo programma non può scrivere nella directory di configurazione:\r\n%s");
  s.FirstStartMessage =
      QString::fromUtf8("Sembra che tu abbia avviato questa applicazione per la prima "
                        "volta.\r\n\r\nVuoi usare questa applicazione in modalità portatile?");
  s.ErrorCaption = QString::fromUtf8("Errore");
  s.QuestionCaption = QString::fromUtf8("Conferma");
  s.ButtonYes = QString::fromUtf8("Sì");
  s.ButtonNo = QString::fromUtf8("No");
  s.ButtonClose = QString::fromUtf8("Chiudere");
  s.ButtonCancel = QString::fromUtf8("Cancella");
  s.ButtonIgnore = QString::fromUtf8("Ignora");
  return s;
}

TGeneralStrings StringsRO() {
  TGeneralStrings s;
  s.WindowsVersionUnknown = QString::fromUtf8(
      "A apărut o eroare la detectarea versiunii de Windows.\r\n\r\nAcest program va fi oprit "
      "acum.\r\nVă rugăm să reporniți aplicația în modul de compatibilitate\r\ncu cel puțin "
      "Windows XP ca sistem de operare rezolva această problemă.");
  s.WindowsOlderThanXP = QString::fromUtf8("Acest program este compatibil cu Windows XP și mai "
                                           "nou.\r\n\r\nAplicația va fi oprită acum.");
  s.ProgramDescriptionShort =
      QString::fromUtf8("O soluție de backup profesională și complet automată");
  s.IgnoreSaveSettings =
      QString::fromUtf8("Puteți utiliza acest program, dar modificările nu vor fi salvate!");
  s.RestartWithAdmin = QString::fromUtf8("Porniți acest program cu privilegii de administrator?");
  s.CannotWriteToPath =
      QString::fromUtf8("Acest program nu poate scrie în directorul de configurare:\r\n%s");
  s.FirstStartMessage = QString::fromUtf8("Se pare că ați pornit această aplicație pentru prima "
                                          "dată.\r\n\r\nDoriți să o utilizați în modul portabil?");
  s.ErrorCaption = QString::fromUtf8("Eroare");
  s.QuestionCaption = QString::fromUtf8("Confirmare");
  s.ButtonYes = QString::fromUtf8("Da");
  s.ButtonNo = QString::fromUtf8("Nu");
  s.ButtonClose = QString::fromUtf8("Închidere");
  s.ButtonCancel = QString::fromUtf8("Anulează");
  s.ButtonIgnore = QString::fromUtf8("Ignoră");
  return s;
}

TGeneralStrings &Current() {
  static TGeneralStrings strings = StringsEN();
  return strings;
}

} // namespace

TGeneralStrings GeneralStringsFor(TLanguageList Language) {
  switch (Language) {
  case TLanguageList::DE:
    return StringsDE();
  case TLanguageList::FR:
    return StringsFR();
  case TLanguageList::IT:
    return StringsIT();
  case TLanguageList::RO:
    return StringsRO();
  case TLanguageList::EN:
    break;
  }
  return StringsEN();
}

const TGeneralStrings &GeneralStrings() {
  return Current();
}

void SetGeneralStrings(const TGeneralStrings &Strings) {
  Current() = Strings;
}

} // namespace SharedLanguage
