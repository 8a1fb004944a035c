// The built main program's profile file, out of process: the sections past
// the ones it lists are carried unread from start to close and written back
// as the very bytes they were read from, hand edits and all; the backup copy
// made at the load holds the file as it was found.
#include "program_run.h"

namespace {

using namespace programrun;

class ProgramProfileFileTest : public ProgramRunTest {};

TEST_F(ProgramProfileFileTest, SectionsPastTheListComeBackAsTheirBytes) {
  QByteArray listed("\xEF\xBB\xBF");
  for (int i = 0; i < 250; ++i)
    listed += QStringLiteral("[Profile %1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\n\r\n")
                  .arg(i)
                  .arg(i, 12, 10, QChar('0'))
                  .toUtf8();
  // LF and lone CR line ends, a note, a key given twice, a line that begins
  // with a byte-order mark, letters beyond ASCII, a blank-padded section
  // line and a last line without its end.
  const QByteArray carried =
      "[Profile 250]\nguid={0A1B2C3D-4E5F-6071-8293-000000000250}\n"
      "; a note \xC3\xA4\ngroup=one\nGROUP=two\n\n"
      "[Caf\xC3\xA9 \xF0\x9F\x98\x80]\r\xEF\xBB\xBFmark=x\rdescription=\xE2\x82\xAC\r"
      "  [ Profile 252 ]  \r\nguid=y";
  ASSERT_TRUE(WriteBytes(Settings() + "profiles.dat", listed + carried));
  ASSERT_EQ(Run({"-exit"}), 0) << ExceptionsLog().toStdString();
  const QByteArray saved = testsupport::ReadFile(Settings() + "profiles.dat");
  EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF[Profile 0]\r\n"));
  EXPECT_TRUE(saved.endsWith("\r\n\r\n" + carried + "\r\n")) << saved.right(400).toStdString();
  // The backup copy made at the load holds the file as the program found it.
  EXPECT_EQ(testsupport::ReadFile(Settings() + "profiles.dat.rizero"), listed + carried);
}

} // namespace
