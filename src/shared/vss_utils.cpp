// The run facade over the requester. Every failure ends in a status and an
// exceptions-log line, never in failed copies: a run without a snapshot
// copies directly, as one that never asked for a snapshot.
#include "shared/vss_utils.h"

#include <QFile>

#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/test_seams.h"
#include "shared/vss_provider_components.h"
#include "shared/vss_requester.h"

#include <cerrno>
#include <cstdlib>

namespace {

struct TShadowCopyState {
  QString SourceRoot; // as given, ending in "/"
  QString VolumeName;
  QStringList VolumeList;
  std::shared_ptr<platform::ISnapshotProvider> Provider;
  std::shared_ptr<TSnapshotProviderComponents> Components;
  std::unique_ptr<TVolumeShadowCopy> Requester;
  // The snapshot's folder that corresponds to the source root, ending in "/".
  QString SnapshotBase;
};

std::unique_ptr<TShadowCopyState> gState;
TSnapshotProviderFactory gFactory;

// The path with every link resolved, by its bytes (a folder whose name is
// not UTF-8 too); empty when it does not exist.
QString CanonicalPathOf(const QString &Path) {
  char *resolved = ::realpath(StringToRawName(Path).constData(), nullptr);
  if (!resolved)
    return QString();
  const QString result = RawNameToString(resolved);
  std::free(resolved);
  return result;
}

const QString kNotUsable =
    QStringLiteral("[Error] Volume Shadow Copy can not be used. No snapshot tool is installed");

std::shared_ptr<platform::ISnapshotProvider> ProviderFor(const QString &sourceRoot) {
  if (gFactory)
    return gFactory(sourceRoot);
  return std::shared_ptr<platform::ISnapshotProvider>(
      platform::CreateSnapshotProviderFor(sourceRoot));
}

QString MessageOf(const std::exception &e) {
  return QString::fromUtf8(e.what());
}

} // namespace

bool TVolumeShadowCopyUtils::IsUsable() {
  return static_cast<bool>(gFactory) || platform::IsSnapshotToolInstalled();
}

void SetSnapshotProviderFactory(TSnapshotProviderFactory factory) {
  gFactory = std::move(factory);
}

TSnapshotStatus TVolumeShadowCopyUtils::StartSnapshot(const QString &sourceRoot) {
  if (!IsUsable()) {
    TLogsExceptions::WriteExceptionLog(kNotUsable);
    return {TSnapshotState::ssUnavailable, QStringLiteral("no snapshot tool is installed")};
  }
  // A second start would otherwise leave the first snapshot behind.
  FinishSnapshot();
  TSnapshotStatus status{TSnapshotState::ssFailed, QString()};
  try {
    auto state = std::make_unique<TShadowCopyState>();
    state->SourceRoot = WithTrailingSlash(sourceRoot);
    state->Provider = ProviderFor(sourceRoot);
    const platform::SnapshotProbe probe = state->Provider->Probe(sourceRoot);
    if (probe.Usable)
      state->VolumeName = WithTrailingSlash(probe.VolumeRoot);
    if (!state->VolumeName.isEmpty())
      state->VolumeList.append(state->VolumeName);
    TShadowCopyState *raw = state.get();
    state->Requester = std::make_unique<TVolumeShadowCopy>(
        [raw](std::shared_ptr<IVssRizeroComponents> &components) {
          raw->Components = std::make_shared<TSnapshotProviderComponents>(raw->Provider);
          components = raw->Components;
          return vss::S_OK;
        });
    gState = std::move(state);
    if (gState->VolumeList.isEmpty()) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("[Error] Volume Shadow Copy can not be used for \"%1\": %2")
              .arg(sourceRoot, probe.Reason));
      status = {TSnapshotState::ssUnavailable, probe.Reason};
      FinishSnapshot();
      return status;
    }
    bool ok = true;
    try {
      gState->Requester->Initialize(0, QString(), false);
    } catch (const std::exception &e) {
      ok = false;
      status.Reason = MessageOf(e);
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("[Error] Volume Shadow Copy error while initialisation of "
                         "VolumeShadowCopy.Initialize: ") +
              MessageOf(e),
          true);
    }
    try {
      gState->Requester->CreateSnapshotSet(gState->VolumeList, nullptr, nullptr, QString());
    } catch (const std::exception &e) {
      QString message = MessageOf(e);
      if (gState->Components && !gState->Components->LastProviderError().isEmpty())
        message += QStringLiteral(": ") + gState->Components->LastProviderError();
      if (ok)
        status.Reason = message;
      ok = false;
      TLogsExceptions::WriteExceptionLog(QStringLiteral("[Error] Volume Shadow Copy error while "
                                                        "initialisation of "
                                                        "VolumeShadowCopy.CreateSnapshotSet: ") +
                                             message,
                                         true);
    }
    if (ok) {
      const QString canonicalSource = CanonicalPathOf(sourceRoot);
      const QString volumeRoot = probe.VolumeRoot;
      for (const platform::SnapshotInfo &info : gState->Provider->ListOwn()) {
        if (info.VolumeRoot != volumeRoot)
          continue;
        QString relative = canonicalSource.mid(volumeRoot.size());
        if (volumeRoot == QLatin1String("/"))
          relative = canonicalSource;
        gState->SnapshotBase = WithTrailingSlash(info.SnapshotRoot + relative);
      }
      if (!gState->SnapshotBase.isEmpty() && canonicalSource.startsWith(volumeRoot))
        return {TSnapshotState::ssStarted, QString()};
      status.Reason = QStringLiteral("the snapshot of \"%1\" was not found").arg(volumeRoot);
    }
  } catch (const std::exception &e) {
    status.Reason = MessageOf(e);
  } catch (...) {
    status.Reason = QStringLiteral("unexpected error");
  }
  FinishSnapshot();
  status.State = TSnapshotState::ssFailed;
  return status;
}

QString TVolumeShadowCopyUtils::SnapshotPathOf(const QString &existingFileName) {
  if (!gState || gState->SnapshotBase.isEmpty())
    return {};
  // The source root is a prefix: removed once, at the start, never inside.
  if (!existingFileName.startsWith(gState->SourceRoot))
    return {};
  return gState->SnapshotBase + existingFileName.mid(gState->SourceRoot.size());
}

void TVolumeShadowCopyUtils::FinishSnapshot() {
  if (!gState) {
    if (!IsUsable())
      TLogsExceptions::WriteExceptionLog(kNotUsable);
    return;
  }
  std::unique_ptr<TShadowCopyState> state = std::move(gState);
  if (state->Requester) {
    const std::uint32_t context = state->Requester->VssContext;
    try {
      if (!(context & vss::VSS_VOLSNAP_ATTR_DELAYED_POSTSNAPSHOT)) {
        if (!(context & vss::VSS_VOLSNAP_ATTR_NO_WRITERS))
          state->Requester->RizeroComplete(true);
        state->Requester->DeleteAllSnapshots();
      }
    } catch (...) {
      // Errors while finishing are dropped; the release below still runs.
    }
  }
  // Dropping the requester and the components releases what they still
  // hold; whatever the provider still lists as its own goes last.
  state->Requester.reset();
  state->Components.reset();
  if (state->Provider) {
    for (const platform::SnapshotInfo &info : state->Provider->ListOwn()) {
      QString error;
      if (!state->Provider->Release(info.Id, error))
        TLogsExceptions::WriteExceptionLog(
            QStringLiteral("[Error] Volume Shadow Copy snapshot \"%1\" could not be released: %2")
                .arg(info.SnapshotRoot, error),
            true);
    }
  }
}
