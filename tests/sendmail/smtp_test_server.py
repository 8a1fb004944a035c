#!/usr/bin/python3
# A small SMTP server on 127.0.0.1 for the mail sender's tests, built on
# Debian's aiosmtpd. It listens on a free port, prints that port on its first
# line of output and then records what each client does, one JSON object per
# line in the event log: the EHLO/HELO name, whether the link was encrypted at
# that moment, each AUTH attempt and each accepted message (stored as a file
# beside the log). Modes:
#   plain      no TLS offered
#   starttls   STARTTLS offered (and required before MAIL)
#   implicit   TLS from the first byte
#   tls11      TLS from the first byte, but only up to TLS 1.1
# --auth USER:SECRET offers PLAIN, LOGIN, CRAM-MD5, CRAM-SHA1 and XOAUTH2
# (SECRET is the password, or the bearer token for XOAUTH2) also without TLS,
# so each mechanism can be tested on its own.
# --refuse-rcpt answers every RCPT TO with 550.
# --stall-auth never answers an AUTH CRAM-SHA1 (after recording it).
import argparse
import asyncio
import base64
import email
import email.policy
import hashlib
import hmac
import json
import os
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Recorder:
    def __init__(self, folder, log):
        self.folder = folder
        self.log = log
        self.count = 0

    def write(self, event):
        with open(self.log, "a", encoding="utf-8") as f:
            f.write(json.dumps(event) + "\n")


def is_tls(server):
    transport = server.transport
    return transport is not None and transport.get_extra_info("ssl_object") is not None


def parse_message(raw):
    """The parts of a received message the tests look at, decoded."""
    message = email.message_from_bytes(raw, policy=email.policy.default)
    result = {
        "subject": str(message["subject"]),
        "from": str(message["from"]),
        "to": str(message["to"]),
        "date": str(message["date"]),
        "message_id": str(message["message-id"]),
        "mime_version_count": len(message.get_all("mime-version") or []),
        "content_type": message.get_content_type(),
        "seven_bit": all(b < 128 for b in raw),
        "longest_line": max((len(line) for line in raw.split(b"\r\n")), default=0),
        "attachments": [],
    }
    for part in message.walk():
        if part.is_multipart():
            continue
        if part.get_content_type() == "text/html" and part.get_filename() is None:
            result["html"] = part.get_content()
            result["html_encoding"] = str(part["content-transfer-encoding"])
            result["html_charset"] = part.get_content_charset()
        else:
            result["attachments"].append({
                "filename": part.get_filename(),
                "encoding": str(part["content-transfer-encoding"]),
                "data": base64.b64encode(part.get_payload(decode=True)).decode(),
            })
    return result


class Handler:
    def __init__(self, recorder, user, secret, refuse_rcpt, stall_auth):
        self.recorder = recorder
        self.user = user
        self.secret = secret
        self.refuse_rcpt = refuse_rcpt
        self.stall_auth = stall_auth

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        self.recorder.write({"event": "ehlo", "name": hostname, "tls": is_tls(server)})
        return responses

    async def handle_HELO(self, server, session, envelope, hostname):
        session.host_name = hostname
        self.recorder.write({"event": "helo", "name": hostname, "tls": is_tls(server)})
        return "250 {}".format(server.hostname)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.refuse_rcpt:
            self.recorder.write({"event": "rcpt-refused", "address": address})
            return "550 5.1.1 Recipient refused by the test server"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.recorder.count += 1
        name = os.path.join(self.recorder.folder, "message-%d.eml" % self.recorder.count)
        raw = envelope.original_content or envelope.content
        with open(name, "wb") as f:
            f.write(raw)
        self.recorder.write({
            "event": "data",
            "file": name,
            "mail_from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "tls": is_tls(server),
            "authenticated": bool(session.authenticated),
            "message": parse_message(raw),
        })
        return "250 Message accepted"

    def check(self, mechanism, user, secret):
        ok = self.user is not None and user == self.user and secret == self.secret
        self.recorder.write({"event": "auth", "mechanism": mechanism, "user": user, "ok": ok})
        return ok

    def authenticator(self, server, session, envelope, mechanism, auth_data):
        assert isinstance(auth_data, LoginPassword)
        ok = self.check(mechanism, auth_data.login.decode(), auth_data.password.decode())
        return AuthResult(success=ok, handled=False)

    async def challenge_response(self, server, mechanism, challenge, hash_function):
        """A CRAM login: the answer is the user and the keyed digest of the challenge."""
        answer = await server.challenge_auth(challenge)
        if not isinstance(answer, bytes) or b" " not in answer:
            return AuthResult(success=False)
        user, digest = answer.rsplit(b" ", 1)
        expected = hmac.new((self.secret or "").encode(), challenge, hash_function).hexdigest()
        ok = self.check(mechanism, user.decode(),
                        self.secret if digest.decode() == expected else None)
        return AuthResult(success=ok, handled=False)

    async def auth_CRAM__MD5(self, server, args):
        return await self.challenge_response(
            server, "CRAM-MD5", b"<1896.697170952@kovra.test>", hashlib.md5)

    async def auth_CRAM__SHA1(self, server, args):
        if self.stall_auth:
            self.recorder.write({"event": "auth-stalled", "mechanism": "CRAM-SHA1"})
            await asyncio.sleep(3600)
        return await self.challenge_response(
            server, "CRAM-SHA1", b"<2718.2818284590@kovra.test>", hashlib.sha1)

    async def auth_XOAUTH2(self, server, args):
        if len(args) > 1:
            blob = base64.b64decode(args[1])
        else:
            blob = await server.challenge_auth("")
            if not isinstance(blob, bytes):
                return AuthResult(success=False)
        fields = dict(
            part.split("=", 1) for part in blob.decode().split("\x01") if "=" in part)
        token = fields.get("auth", "")
        token = token[len("Bearer "):] if token.startswith("Bearer ") else None
        ok = self.check("XOAUTH2", fields.get("user", ""), token)
        return AuthResult(success=ok, handled=False)


def main():
    # The deprecated login_data and TLS 1.1 are what some tests ask for.
    warnings.simplefilter("ignore")
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", default="plain",
                        choices=["plain", "starttls", "implicit", "tls11"])
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--folder", required=True)
    parser.add_argument("--auth")
    parser.add_argument("--refuse-rcpt", action="store_true")
    parser.add_argument("--stall-auth", action="store_true")
    args = parser.parse_args()

    user = secret = None
    if args.auth:
        user, secret = args.auth.split(":", 1)
    recorder = Recorder(args.folder, os.path.join(args.folder, "events.jsonl"))
    handler = Handler(recorder, user, secret, args.refuse_rcpt, args.stall_auth)

    context = None
    if args.mode != "plain":
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        if args.mode == "tls11":
            context.set_ciphers("DEFAULT:@SECLEVEL=0")
            context.minimum_version = ssl.TLSVersion.TLSv1
            context.maximum_version = ssl.TLSVersion.TLSv1_1

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def factory():
        options = dict(
            hostname="kovra.test",
            auth_require_tls=False,
            authenticator=handler.authenticator,
            loop=loop,
        )
        if args.mode == "starttls":
            options.update(tls_context=context, require_starttls=True)
        if not args.auth:
            options.update(
                auth_exclude_mechanism=["PLAIN", "LOGIN", "CRAM-MD5", "CRAM-SHA1", "XOAUTH2"])
        return SMTP(handler, **options)

    implicit = context if args.mode in ("implicit", "tls11") else None
    server = loop.run_until_complete(
        loop.create_server(factory, host="127.0.0.1", port=0, ssl=implicit))
    print(server.sockets[0].getsockname()[1], flush=True)
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main())
