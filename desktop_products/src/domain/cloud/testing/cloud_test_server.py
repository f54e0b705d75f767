#!/usr/bin/python3
"""The cloud services as the tests see them: an HTTPS server on 127.0.0.1.

    cloud_test_server.py <folder> [--san <subjectAltName>] [--expired]

Started with a folder, it makes a test authority there (cert.pem, key.pem,
by `openssl req -x509`, its certificate alone also in <folder>/authority/),
listens on a free port and prints "PORT <n>". --san names another host in
the certificate ("DNS:other.example"); --expired makes a certificate that
ended yesterday. Every request is recorded as one JSON line in
<folder>/requests.jsonl: method, path, headers, body, the form fields of a
form body in order, and the answer given.

The endpoints are the local cloud service's (../service/cloud_endpoints.py)
with the plans below on top; they answer as the client expects them to: the
token endpoint issues JWT-shaped tokens for the password grant of a known
user and for the refresh grant (a refresh token works once), and the
endpoints that need a bearer token answer 401 to an issued token past its
expiry.

Commands on standard input, each acknowledged with "OK":
  plan <path> <answer> [<answer> ...]   answers for the next requests to path
  default <path> <answer>               the answer once the plan is used up
                                        ("200" unless set)
  user <json {"username": ..., "password": ...}>  a user who may sign in
  expires <seconds>                     "expires_in" of the tokens issued next
  account <json>                        the current user's record from now on
                                        (any text: a reply that is not JSON)
  latest <version>                      the "version" of the latest release
  quit
An answer is an HTTP status ("500"; 200 gives the endpoint's own body),
"drop" (the connection closed in the middle of the answer), "never" (no
answer at all), "delay:<ms>:<status>", "body:<base64>:<status>" (that body),
"garbage:<bytes>" (a 200 with that many bytes that are not JSON) or
"redirect:<url>" (a 302 to url).
"""

import base64
import datetime
import json
import os
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "service"))
import cloud_endpoints  # noqa: E402  (the endpoints the local service serves too)

lock = threading.Lock()
stopping = threading.Event()
plans = {}
defaults = {}

USER = {"id": 7, "uuid": "7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f", "email": "pilot@example.com",
        "country": "DE", "preferred_language": "de", "is_confirmed": True}


class TestEndpoints(cloud_endpoints.CloudEndpoints):
    """The shared endpoints with the tests' plans on top: every token is
    taken (tests send made-up ones) and the current user is the planned
    record, USER unless set."""

    accepts_unknown_tokens = True

    def __init__(self):
        super().__init__(cloud_endpoints.Accounts(), cloud_endpoints.Tokens(),
                         latest_version="2.4.1")
        self.account = None  # the current user's reply body; None: USER

    def account_body(self, owner):
        with lock:
            body = self.account
        return 200, body.encode() if body is not None else json.dumps(USER).encode()

    def other_answer(self, method, path, owner):
        if path == "/tokens":
            return 200, b'{"access_token":"sentinel-hub-token","expires_in":3600}'
        if path == "/quotas":
            return 200, b"42.75"
        return 200, b"{}"


def next_answer(path):
    with lock:
        plan = plans.get(path)
        if plan:
            return plan.pop(0)
        return defaults.get(path, "200")


class Handler(cloud_endpoints.CloudRequestHandler):
    records = None

    def answer(self):
        body, form = self.read_request()
        text = body.decode("utf-8", "replace")
        answer = next_answer(self.path)
        record = {
            "method": self.command,
            "path": self.path,
            "headers": {key: value for key, value in self.headers.items()},
            "body": text,
            "form": form,
            "answer": answer,
        }
        with lock:
            Handler.records.write(json.dumps(record) + "\n")
            Handler.records.flush()
        if answer == "drop":
            # Cut in the middle of the answer: a connection closed before any
            # answer at all makes Qt send the request again.
            self.wfile.write(b"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n{")
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if answer == "never":
            stopping.wait(600)
            self.close_connection = True
            return
        if answer.startswith("redirect:"):
            self.reply(302, b"", [("Location", answer[len("redirect:"):])])
            return
        if answer.startswith("garbage:"):
            self.reply(200, b"x" * int(answer.split(":")[1]))
            return
        if answer.startswith("body:"):
            _, encoded, status = answer.split(":")
            self.reply(int(status), base64.b64decode(encoded))
            return
        status = answer
        if answer.startswith("delay:"):
            _, ms, status = answer.split(":")
            time.sleep(int(ms) / 1000.0)
        status = int(status)
        if status in (204, 304):  # no body
            self.reply(status, b"")
            return
        if status != 200:
            self.reply(status, b"{}")
            return
        self.endpoint_reply(body, form)


def make_authority(folder, san, expired):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    if expired:
        make_expired_authority(cert, key, san)
    else:
        subprocess.run(
            ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
             "-subj", "/CN=" + san.split(":", 1)[1], "-addext", "subjectAltName=" + san,
             "-keyout", key, "-out", cert],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.makedirs(os.path.join(folder, "authority"), exist_ok=True)
    shutil.copy(cert, os.path.join(folder, "authority", "ca.pem"))
    return cert, key


def make_expired_authority(cert_path, key_path, san):
    # openssl req cannot date a certificate back; the cryptography package can.
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import rsa
    from cryptography.x509.oid import NameOID
    import ipaddress
    key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
    kind, value = san.split(":", 1)
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, value)])
    general = x509.IPAddress(ipaddress.ip_address(value)) if kind == "IP" else x509.DNSName(value)
    now = datetime.datetime.now(datetime.timezone.utc)
    certificate = (x509.CertificateBuilder().subject_name(name).issuer_name(name)
                   .public_key(key.public_key()).serial_number(x509.random_serial_number())
                   .not_valid_before(now - datetime.timedelta(days=10))
                   .not_valid_after(now - datetime.timedelta(days=1))
                   .add_extension(x509.SubjectAlternativeName([general]), critical=False)
                   .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
                   .sign(key, hashes.SHA256()))
    with open(cert_path, "wb") as out:
        out.write(certificate.public_bytes(serialization.Encoding.PEM))
    with open(key_path, "wb") as out:
        out.write(key.private_bytes(serialization.Encoding.PEM,
                                    serialization.PrivateFormat.TraditionalOpenSSL,
                                    serialization.NoEncryption()))


def main():
    folder = sys.argv[1]
    san = "IP:127.0.0.1"
    if "--san" in sys.argv:
        san = sys.argv[sys.argv.index("--san") + 1]
    cert, key = make_authority(folder, san, "--expired" in sys.argv)
    Handler.records = open(os.path.join(folder, "requests.jsonl"), "a", encoding="utf-8")
    endpoints = TestEndpoints()
    server = cloud_endpoints.make_server(endpoints, Handler, cert, key)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    for line in sys.stdin:
        words = line.split(None, 1)
        if not words:
            continue
        command = words[0]
        rest = words[1].strip() if len(words) > 1 else ""
        if command == "quit":
            break
        with lock:
            if command == "plan":
                path, *answers = rest.split()
                plans.setdefault(path, []).extend(answers)
            elif command == "default":
                path, answer = rest.split()
                defaults[path] = answer
            elif command == "user":
                user = json.loads(rest)
                endpoints.accounts.add(user["username"], user["password"], dict(USER))
            elif command == "expires":
                endpoints.tokens.expires_in = int(rest)
            elif command == "account":
                endpoints.account = rest
            elif command == "latest":
                endpoints.latest_version = rest
        print("OK", flush=True)
    stopping.set()
    server.shutdown()


if __name__ == "__main__":
    main()
