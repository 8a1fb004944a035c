// Reversible scrambling of the passwords kept in settings files (archive
// password, mail settings). It hides them from casual reading and is not
// encryption: the files that hold them are created 0600 and the values never
// reach a log. The algorithm and the alphabet are fixed, so stored values
// stay readable by every program of the suite and by later versions.
#pragma once

#include <QString>
#include <optional>

// The mark UnscrambleText answers for a malformed text or an invalid key.
inline constexpr QChar kScrambleFailureMark = QChar(0x0001);

// The scrambled text, or "" for a blank text, a key shorter than 16
// characters or an invalid key.
QString ScrambleText(const QString &Plain, const QString &Key, int MinFiller, int MaxFiller);
// The plain text; "" for a blank text or a short key; the single character
// U+0001 for a malformed text or an invalid key.
QString UnscrambleText(const QString &Scrambled, const QString &Key);
// UnscrambleText with the failure mark as "no value": no caller may use the
// mark as a password.
std::optional<QString> TryUnscrambleText(const QString &Scrambled, const QString &Key);

// At least 16 characters, all from the format's 64-character alphabet (that
// of Base64 in an order of its own), none repeated.
bool IsValidScramblerKey(const QString &Key);

// The key every program uses: the setting's value, the built-in default
// until the settings loader sets another one. Changing it makes values
// scrambled with the old key unreadable (they come back as the failure mark).
QString ScramblerKey();
// Sets the key from the settings; an invalid key leaves the default in place,
// writes one exceptions.log line and answers false. An empty key selects the
// default.
bool SetScramblerKey(const QString &Key);
// The built-in default (a build setting).
QString DefaultScramblerKey();

// A password in the form the files hold it: the scrambled text. Profiles and
// the editor carry only this form, so a value that does not unscramble with
// the current key (another key, a hand-edited file) is still written back
// byte for byte, and the plain text exists only where the password is used.
class TScrambledPassword {
public:
  TScrambledPassword() = default;
  // The text as a file stores it; nothing is unscrambled here.
  static TScrambledPassword FromStored(const QString &Scrambled);
  // A typed password scrambled with the program's key (filler 0 to 5); an
  // empty password stays empty.
  static TScrambledPassword FromPlain(const QString &Plain);
  const QString &Stored() const { return FStored; }
  bool IsEmpty() const { return FStored.isEmpty(); }
  friend bool operator==(const TScrambledPassword &A, const TScrambledPassword &B) {
    return A.FStored == B.FStored;
  }

private:
  QString FStored;
};

// The plain password for its one use (the archive step, the archive
// dialogue): "" for an empty password, no value when the text does not
// unscramble with the current key. A caller reports no value as an error and
// never goes on without the password.
std::optional<QString> UnscramblePassword(const TScrambledPassword &Password);
