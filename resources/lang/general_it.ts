<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TGeneralStrings</name>
    <message>
        <source>Express setup</source>
        <comment>SetupExpress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom setup</source>
        <comment>SetupCustom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <comment>LogStart</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>LogSummary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <comment>LogEnd</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileSingular</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <comment>FilesPlural</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Advice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Advices</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Information</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Error</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matches</source>
        <comment>Matches</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <comment>ProcessCancelled</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process is being completed ...</source>
        <comment>ProcessFinishing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protection has been removed</source>
        <comment>WriteProtectionRemoved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protection could not be removed</source>
        <comment>WriteProtectionNotRemoved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following source directory does not exist:</source>
        <comment>SourceDirectoryNotExisting</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following destination directory does not exist:</source>
        <comment>DestinationDirectoryNotExiststing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing directories have been created automatically.</source>
        <comment>MissingDirctoriesWereCreated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files and directories</source>
        <comment>FilesAndFolders</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s file(s) and %s directory(ies)</source>
        <comment>FilesAndFoldersEx</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data to process</source>
        <comment>FilesToCopy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data to delete</source>
        <comment>FilesToDelete</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: connecting to disk ...</source>
        <comment>ConnectingToDisk</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s running</source>
        <comment>Running</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is being finalised ...</source>
        <comment>FinishingProfile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of</source>
        <comment>PreviewOf</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREVIEW - no data will be copied</source>
        <comment>PreviewOnlyNoDataWillBeCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profile</source>
        <comment>Profile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profiles</source>
        <comment>Profiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected</source>
        <comment>Selected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run profile</source>
        <comment>RunProfile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run profiles</source>
        <comment>RunProfiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel profile</source>
        <comment>CancelProfile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel profiles</source>
        <comment>CancelProfiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile</source>
        <comment>DeleteProfile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profiles</source>
        <comment>DeleteProfiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/deactivate profile</source>
        <comment>ActivateDeactivateProfile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/deactivate profiles</source>
        <comment>ActivateDeactivateProfiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore profile</source>
        <comment>RestoreProfile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore profiles</source>
        <comment>RestoreProfiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report of %s from {ProductTitle}</source>
        <comment>ReportTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report is saving ...</source>
        <comment>ReportSaving</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile log saved</source>
        <comment>ReportSaved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile log could not be saved</source>
        <comment>ReportCouldNotBeSaved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(copy)</source>
        <comment>CopyOf</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(copy %d)</source>
        <comment>CopyOfNr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <comment>Step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <comment>Of_</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <comment>GoBackwards</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Next</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Save</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Delete</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample output</source>
        <comment>SampleOutput</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check / uncheck all profiles</source>
        <comment>CheckUncheckAllProfiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This windows will close automatically in</source>
        <comment>ThisWindowsClosesAutoIn</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <comment>Second</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>Seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Never</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free disk space</source>
        <comment>FreeDiskSpace</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk</source>
        <comment>Disk</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <comment>Free</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk you are using for your backup has not enough free disk space. Maybe the backup will not be transferred correctly.</source>
        <comment>DiskFullBefore</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <comment>IsCalculating</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>UseMultiThreading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single thread started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingSingleThread</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple threads started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingMultipleThreads</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread</source>
        <comment>Thread</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads</source>
        <comment>Threads</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused by user</source>
        <comment>UserPaused</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile processing paused. Reason: %s</source>
        <comment>ProfilePausedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalAnd</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current log is empty</source>
        <comment>LogIsEmpty</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>PauseHint</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>ResumeHint</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel all profiles</source>
        <comment>CancelAllHint</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression ratio</source>
        <comment>CompressionRatio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>NoPreview</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>SilentMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debug logs</source>
        <comment>DebugLogsEnabled</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ExitAfter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use relative path program</source>
        <comment>UseRelativePaths</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>None</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a profile</source>
        <comment>FindProfile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d chars left</source>
        <comment>NCharsLeft</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Unknown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Different</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>FindUpdates</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version:</source>
        <comment>YourVersion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version:</source>
        <comment>CurrentVersion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory copied to backup directory</source>
        <comment>DirectoryRizeroed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory could not be copied to backup directory</source>
        <comment>DirectoryNotRizeroed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File copied to backup directory</source>
        <comment>FileRizeroed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File could not be copied to backup directory</source>
        <comment>FileNotRizeroed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory created</source>
        <comment>DirectoryCreated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create directory</source>
        <comment>DirectoryNotCreated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory deleted</source>
        <comment>DirectoryDeleted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete directory</source>
        <comment>DirectoryNotDeleted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File deleted</source>
        <comment>FileDeleted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete file</source>
        <comment>FileNotDeleted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete file because it is write-protected</source>
        <comment>FileNotDeletedWriteProtection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory copied</source>
        <comment>DirectoryCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy directory</source>
        <comment>DirNotCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File copied</source>
        <comment>FileCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy file</source>
        <comment>FileNotCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy and overwrite file because it is write-protected</source>
        <comment>FileNotCopiedWriteProtection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File moved</source>
        <comment>FileMoved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move file</source>
        <comment>FileNotMoved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving archive file ...</source>
        <comment>FileMoving</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move and overwrite file because it is write-protected</source>
        <comment>FileNotMovedWriteProtection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory moved</source>
        <comment>DirectoryMoved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move directory</source>
        <comment>DirectoryNotMoved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing archive data: %d %%</source>
        <comment>PreparingArchiveFiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing archive data (%d of %d): %d %%</source>
        <comment>PreparingArchiveFilesNofM</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing data ...</source>
        <comment>PreparingFiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating archive</source>
        <comment>CreatingArchive</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry added</source>
        <comment>AddedEntryToFileList</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file hash not matching destination file hash</source>
        <comment>FileHashMismatch</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitting archive</source>
        <comment>SplittingArchive</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <comment>Cancelling</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approximately</source>
        <comment>Approximately</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create archive</source>
        <comment>CreatingArchiveFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File archived</source>
        <comment>FileArchived</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File could not be archived</source>
        <comment>FileNotArchived</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%s&quot; excluded from compression process. Reason: %s</source>
        <comment>FileNotAddedToArchive</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is in use</source>
        <comment>FileInUse</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error in section %s (file: %s)</source>
        <comment>UnknownError</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error while loading the data</source>
        <comment>UnknownErrorWhenLoadingData</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in section %s: %s (file: %s)</source>
        <comment>ErrorInSectionN</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free memory is low. %s of %s free</source>
        <comment>MemoryLowLog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current percentage rate of free system memory is %d %%. The current profile will be paused at this point to prevent loss of data.</source>
        <comment>MemoryLowText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination disk</source>
        <comment>DestinationDisk</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before:</source>
        <comment>Before</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after:</source>
        <comment>After</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <comment>SpaceColon</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <comment>PercentColon</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>Yesterday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <comment>At</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source drive</source>
        <comment>SourceDrive</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination drive</source>
        <comment>DestinationDrive</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at program startup</source>
        <comment>ProgramStartup</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at programm end</source>
        <comment>ProgramEnd</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging is not activated</source>
        <comment>LoggingDisabled</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parts</source>
        <comment>Parts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next scheduled run</source>
        <comment>NextProfile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable mode</source>
        <comment>PortableMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last calculated</source>
        <comment>LastCalculated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing file list for %s ...</source>
        <comment>PreparingFileList</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File list for %s is being sorted ...</source>
        <comment>SortingFileList</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is being prepared ...</source>
        <comment>PreparingProfileRun</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating processing threads ...</source>
        <comment>CreatingThreads</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Rizero USB</source>
        <comment>VolumeName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following profile has errors</source>
        <comment>TheFollowingProfileHasErrors</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following profiles have errors</source>
        <comment>TheFollowingProfilesHaveErrors</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;invalid path&gt;</source>
        <comment>PathNotFoundShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold window on top</source>
        <comment>FormStyleStayOnTop</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release on top</source>
        <comment>FormStyleNormal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main memory</source>
        <comment>MainMemory</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in main memory</source>
        <comment>InMainMemory</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-Zip libary &quot;{SevenZipLibrary}&quot; not found</source>
        <comment>SevenZipNotLoaded</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient disk space to complete operation.</source>
        <comment>InsufficientDiskSpace</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>PleaseWait</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivated</source>
        <comment>Deactivated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Help</source>
        <comment>OpenHelp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save file list to file</source>
        <comment>SaveFileListToFile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available tokens:</source>
        <comment>TokenHeader</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Show token list]</source>
        <comment>TokenShowList</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &quot;%s&quot; settings to default</source>
        <comment>ResetSettings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This log file seems to be damaged and can not be loaded. Sorry.</source>
        <comment>LogDamagedCanNotBeRead</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:\Documents\</source>
        <comment>ExampleDirectory</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z:\Documents\</source>
        <comment>ExampleDirectory2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example profile name</source>
        <comment>ExampleProfileName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset loaded successfully</source>
        <comment>PresetLoadedSuccessfully</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset could not be loaded</source>
        <comment>PresetNotLoaded</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined icon pack</source>
        <comment>CustomIconPack</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bit architecture</source>
        <comment>ArchitectureList[0]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 bit architecture</source>
        <comment>ArchitectureList[1]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only log errors and summaries</source>
        <comment>LogTypes[0]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log everything</source>
        <comment>LogTypes[1]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log nothing</source>
        <comment>LogTypes[2]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>UpdateChannelList[0]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>UpdateChannelList[1]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[0]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[1]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>UsageInfoCaptions[0]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system</source>
        <comment>UsageInfoCaptions[1]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing errors</source>
        <comment>StatisticArray[0]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>StatisticArray[1]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>StatisticArray[2]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved</source>
        <comment>StatisticArray[3]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>StatisticArray[4]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <comment>StatisticArray[5]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rizeroed</source>
        <comment>StatisticArray[6]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protection removed</source>
        <comment>StatisticArray[7]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved profile logs</source>
        <comment>StatisticArray[8]</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files backuped</source>
        <comment>StatisticArray[9]</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCleanUpFormStrings</name>
    <message>
        <source>Cleaning up jumpt list</source>
        <comment>CleaningJumpListTraces</comment>
        <translation>Ripulire la lista di jumpt</translation>
    </message>
    <message>
        <source>Stopping profile: &quot;%s&quot;</source>
        <comment>StoppingProfile</comment>
        <translation>Arresto del profilo: &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Saving profiles</source>
        <comment>ProfilesSaving</comment>
        <translation>Salvare i profili</translation>
    </message>
    <message>
        <source>Saving program settings</source>
        <comment>ProgramSettingsSaving</comment>
        <translation>Salvare le impostazioni del programma</translation>
    </message>
    <message>
        <source>Saving user interface settings</source>
        <comment>GUISettingsSaving</comment>
        <translation>Salvare le impostazioni dell&apos;interfaccia utente</translation>
    </message>
    <message>
        <source>Stopping software update</source>
        <comment>KillingRunningUpdate</comment>
        <translation>Fermare l&apos;aggiornamento del software</translation>
    </message>
    <message>
        <source>{ProductTitle} server is shutting down</source>
        <comment>StoppingServer</comment>
        <translation>{ProductTitle} il server sta chiudendo</translation>
    </message>
    <message>
        <source>Stopping update checker</source>
        <comment>StoppingUpdateChecker</comment>
        <translation>Fermare il controllore degli aggiornamenti</translation>
    </message>
    <message>
        <source>Deleting meta directory: %s</source>
        <comment>DeletingMetaDirectory</comment>
        <translation>Eliminazione della meta directory: %s</translation>
    </message>
</context>
<context>
    <name>TProfileGroupStrings</name>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Tutti i profili</translation>
    </message>
    <message>
        <source>Favourites</source>
        <comment>Favourites</comment>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <comment>ScheduledForDeletion</comment>
        <translation>Cestino</translation>
    </message>
</context>
<context>
    <name>TProfileColumnStrings</name>
    <message>
        <source>Profile name</source>
        <comment>ProfileName</comment>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>LastRun</comment>
        <translation>Ultima corsa</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>NextRun</comment>
        <translation>Prossima corsa</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>CopyMode</comment>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceDirectory</comment>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationDirectory</comment>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>Group</comment>
        <translation>Gruppo</translation>
    </message>
</context>
<context>
    <name>TFileComparisonStrings</name>
    <message>
        <source>Source file newer than destination file</source>
        <comment>SourceNewerThanDest</comment>
        <translation>File di origine più recente del file di destinazione</translation>
    </message>
    <message>
        <source>Destination file is newer than source file</source>
        <comment>DestNewerThanSource</comment>
        <translation>Il file di destinazione è più nuovo del file sorgente</translation>
    </message>
    <message>
        <source>Source file is bigger than destination file</source>
        <comment>FileSizeSourceBiggerThanDest</comment>
        <translation>Il file di origine è più grande del file di destinazione</translation>
    </message>
    <message>
        <source>Destination file is bigger than source file</source>
        <comment>FileSizeDestBiggerThanSource</comment>
        <translation>Il file di destinazione è più grande del file di origine</translation>
    </message>
    <message>
        <source>Files are binary unequal</source>
        <comment>BinarySourceNotEqualBinaryDest</comment>
        <translation>I file sono binari non uguali</translation>
    </message>
    <message>
        <source>Source file has archive bit set</source>
        <comment>SourceArchiveBitSet</comment>
        <translation>Il file sorgente ha il bit di archivio impostato</translation>
    </message>
</context>
<context>
    <name>TDriveStrings</name>
    <message>
        <source>Removable disk</source>
        <comment>Removable</comment>
        <translation>Disco rimovibile</translation>
    </message>
    <message>
        <source>Local disk</source>
        <comment>Fixed</comment>
        <translation>Disco locale</translation>
    </message>
    <message>
        <source>Network drive</source>
        <comment>Network</comment>
        <translation>Unità di rete</translation>
    </message>
    <message>
        <source>CD-ROM drive</source>
        <comment>CDROM</comment>
        <translation>Unità CD-ROM</translation>
    </message>
    <message>
        <source>RAM disk</source>
        <comment>RAMDisk</comment>
        <translation>Disco RAM</translation>
    </message>
</context>
<context>
    <name>TRemovableMediaOptionStrings</name>
    <message>
        <source>Drive letter of the removable disk is %s</source>
        <comment>DriveLetterSource</comment>
        <translation>La lettera del disco rimovibile è %s</translation>
    </message>
    <message>
        <source>Drive label of the removable disk is %s</source>
        <comment>DriveLabelSource</comment>
        <translation>L&apos;etichetta del disco rimovibile è %s</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</source>
        <comment>SourceDirConnectedExplanation</comment>
        <translation>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</source>
        <comment>DestinationDirConnectedExplanation</comment>
        <translation>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</translation>
    </message>
</context>
</TS>
