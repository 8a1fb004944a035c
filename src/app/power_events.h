// The machine's suspend and resume reach the profile watches: a suspend
// pauses every automated watch, the resume lifts only that pause, so a
// pause the user made stays.
#pragma once

class TLogindSession;
class TProfileWatchList;

void ConnectPowerEvents(TLogindSession &Session, TProfileWatchList &Watches);
