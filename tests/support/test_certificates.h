// A test CA with server certificates made by openssl once per test
// program: "server" (127.0.0.1 and localhost) and "other" (another host
// name) signed by the CA "ca", and "untrusted" (127.0.0.1) signed by the CA
// "rogue" that no client trusts.
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One CA and certificates for the run of the test program.
class TestCertificates {
public:
  // The first call runs openssl and later calls reuse the result; the folder with the keys lasts
  // until the program exits.
  static TestCertificates &Instance() {
    static TestCertificates certificates;
    return certificates;
  }
  bool Ready() const { return ready_; }
  QString Path(const QString &Name) const { return dir_.filePath(Name); }
  QByteArray CaFile() const { return Path("ca.pem").toUtf8(); }

private:
  TestCertificates() {
    // The chain stops at the first failure and leaves ready_ false. Both CAs come first because
    // signing reads their .pem and .key files.
    ready_ = dir_.isValid() && MakeCa("ca") && MakeCa("rogue") &&
             MakeCertificate("server", "ca", "IP:127.0.0.1,DNS:localhost") &&
             MakeCertificate("other", "ca", "DNS:other.example.invalid") &&
             MakeCertificate("untrusted", "rogue", "IP:127.0.0.1,DNS:localhost");
  }
  bool OpenSsl(const QStringList &Args) {
    QProcess process;
    // The commands name their files relatively, so keys and certificates land in the temporary
    // folder.
    process.setWorkingDirectory(dir_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), Args);
    // A program that cannot be started, runs beyond 30 seconds or exits with another code than 0
    // counts as failed.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
      ADD_FAILURE() << "openssl " << Args.join(u' ').toStdString() << ": "
                    << process.readAll().toStdString();
      return false;
    }
    return true;
  }
  // Self-signed, with the key left unencrypted (-nodes) so that no command waits for a passphrase.
  bool MakeCa(const QString &Name) {
    return OpenSsl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", Name + ".key", "-out", Name + ".pem", "-days", "2",
                    "-subj", "/CN=Kovra Test " + Name, "-addext",
                    "basicConstraints=critical,CA:TRUE", "-addext",
                    "keyUsage=critical,keyCertSign,cRLSign"});
  }
  // Makes a key and a signing request, then has the CA sign it. The extensions go through a file
  // that the signing step reads, which is where the certificate gets its alternative names.
  bool MakeCertificate(const QString &Name, const QString &Ca, const QString &AltNames) {
    QFile extensions(dir_.filePath(Name + ".ext"));
    if (!extensions.open(QIODevice::WriteOnly))
      return false;
    extensions.write(QStringLiteral("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"
                                    "subjectAltName=%1\n")
                         .arg(AltNames)
                         .toUtf8());
    // Closing flushes the text to disk before openssl, a separate process, reads it.
    extensions.close();
    return OpenSsl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", Name + ".key",
                    "-out", Name + ".csr", "-subj", "/CN=" + Name}) &&
           OpenSsl({"x509", "-req", "-in", Name + ".csr", "-CA", Ca + ".pem", "-CAkey", Ca + ".key",
                    "-CAcreateserial", "-days", "2", "-out", Name + ".pem", "-extfile",
                    Name + ".ext"});
  }

  QTemporaryDir dir_;
  bool ready_ = false;
};
