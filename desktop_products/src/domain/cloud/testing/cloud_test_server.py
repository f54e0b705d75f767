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

The services' endpoints answer as the client expects them to: the token
endpoint issues JWT-shaped tokens for the password grant of a known user and
for the refresh grant (a refresh token works once), and the endpoints that
need a bearer token answer 401 to an issued token past its expiry.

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
import http.server
import json
import os
import shutil
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse

lock = threading.Lock()
stopping = threading.Event()
plans = {}
defaults = {}
users = {}
token_state = {"expires_in": 3600, "issued": 0}
account = {"body": None}  # the current user's reply body; None: USER
latest = {"version": "2.4.1"}
access_expiry = {}      # issued access token -> expiry (time.time())
refresh_tokens = set()  # refresh tokens not used yet

AUTH_PATH = "/oauth2/token/"
BEARER_PATHS = ("/user_account/", "/rest/", "/logging_proxy/", "/tokens", "/quotas")
USER = {"id": 7, "uuid": "7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f", "email": "pilot@example.com",
        "country": "DE", "preferred_language": "de", "is_confirmed": True}


def next_answer(path):
    with lock:
        plan = plans.get(path)
        if plan:
            return plan.pop(0)
        return defaults.get(path, "200")


def b64url(data):
    return base64.urlsafe_b64encode(json.dumps(data).encode()).rstrip(b"=").decode()


def issue_tokens():
    """A new token pair, as the token endpoint's JSON; under the lock."""
    token_state["issued"] += 1
    n = token_state["issued"]
    expires_in = token_state["expires_in"]
    access = "%s.%s.sig%d" % (b64url({"alg": "HS256", "typ": "JWT"}), b64url({"n": n}), n)
    refresh = "refresh-%d-%s" % (n, os.urandom(6).hex())
    access_expiry[access] = time.time() + expires_in
    refresh_tokens.add(refresh)
    return {"access_token": access, "refresh_token": refresh, "expires_in": expires_in,
            "token_type": "Bearer"}


def token_answer(form):
    """(status, JSON) of the token endpoint for the form's fields."""
    fields = dict(form)
    with lock:
        if fields.get("grant_type") == "password":
            if users.get(fields.get("username")) == fields.get("password"):
                return 200, issue_tokens()
        elif fields.get("grant_type") == "refresh_token":
            if fields.get("refresh_token") in refresh_tokens:
                refresh_tokens.discard(fields["refresh_token"])
                return 200, issue_tokens()
    return 400, {"error": "invalid_grant"}


def endpoint_answer(method, path, headers, form):
    """(status, body bytes) of the path's own answer."""
    if path.startswith(BEARER_PATHS):
        token = headers.get("Authorization", "")[len("Bearer "):]
        with lock:
            expiry = access_expiry.get(token)
        if expiry is not None and expiry < time.time():
            return 401, b'{"detail":"token expired"}'
    if path == AUTH_PATH and method == "POST":
        status, data = token_answer(form)
        return status, json.dumps(data).encode()
    if path == "/user_account/api/v3/users/current/":
        with lock:
            body = account["body"]
        return 200, body.encode() if body is not None else json.dumps(USER).encode()
    if path.startswith("/rest/license_manager/v4/product_release/") and path.endswith("/latest/"):
        with lock:
            version = latest["version"]
        return 200, json.dumps({"version": version,
                                "release_date": "2026-11-02T08:00:00Z"}).encode()
    if path == "/tokens":
        return 200, b'{"access_token":"sentinel-hub-token","expires_in":3600}'
    if path == "/quotas":
        return 200, b"42.75"
    return 200, b"{}"


class Handler(http.server.BaseHTTPRequestHandler):
    # One request per connection: Qt resends a request whose kept-alive
    # connection was closed, which would hide a dropped connection.
    protocol_version = "HTTP/1.0"
    records = None

    def log_message(self, *args):
        pass

    def reply(self, status, payload, extra_headers=()):
        self.send_response(status)
        for key, value in extra_headers:
            self.send_header(key, value)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    def answer(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length) if length > 0 else b""
        text = body.decode("utf-8", "replace")
        form = []
        if self.headers.get("Content-Type", "").startswith("application/x-www-form-urlencoded"):
            form = urllib.parse.parse_qsl(text, keep_blank_values=True)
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
        self.reply(*endpoint_answer(self.command, self.path, self.headers, form))

    do_POST = answer
    do_GET = answer
    do_PUT = answer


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
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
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
                users[user["username"]] = user["password"]
            elif command == "expires":
                token_state["expires_in"] = int(rest)
            elif command == "account":
                account["body"] = rest
            elif command == "latest":
                latest["version"] = rest
        print("OK", flush=True)
    stopping.set()
    server.shutdown()


if __name__ == "__main__":
    main()
