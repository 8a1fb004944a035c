// The mail sender's seam for tests. No program includes this header.
#pragma once

// How long a mail may take before it is stopped (mail_report.h,
// MailSendTimeLimitMs): 15 s unless a test sets another limit here.
void SetMailSendTimeLimitMs(int Milliseconds);
