// The update client's seam for tests. No program includes this header.
#pragma once

// Forgets the program-wide cache of the base address of the update files
// (update_client.h: the answer of the request type "none"), so the next
// request asks the server again.
void ClearCachedServerAnswer();
