#!/usr/bin/python3
"""The cloud service on the user's own machine, as `./project.sh app` runs it.

    local_cloud_service.py setup <folder>
    local_cloud_service.py add-account <folder> <e-mail>
    local_cloud_service.py serve <folder> <s3rver node_modules folder>

setup makes <folder> (owner-only) once: an authority (authority/ca.pem; its
key authority/ca-key.pem), the service's certificate for 127.0.0.1 signed by
it (made again when less than 30 days remain), two free loopback ports in
`ports` ("<service> <S3 peer>") and a first account, whose generated password
it writes to passwords/<e-mail> and names on standard output.

add-account adds an account with a generated password, written the same way.

serve listens on 127.0.0.1 only, on the service's port, and on the other
puts the S3 peer's gate (s3_gate.py, the same certificate) in front of
s3rver, which it starts on a Unix socket in <folder>/s3; it prints "READY"
and serves until SIGTERM or SIGINT, when it stops the peer. A port taken by
another program ends it before anything runs, saying which. Temporary files
that killed runs left are removed first. Accounts, tokens, shares and the
analytics events it receives stay in <folder>, with the key that each
share's S3 credentials and link tokens are derived from (share-secrets.key);
service.log gets one line per answered request: method, path (no query, no
share link's token) and status, "S3" before those of the peer's gate.
"""

import datetime
import os
import secrets
import signal
import socket
import subprocess
import sys
import threading

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "..", "..", "infrastructure", "AwsUploader", "testing"))
import cloud_endpoints  # noqa: E402
import s3_gate  # noqa: E402
import s3_test_peer  # noqa: E402  (starts and stops s3rver)
import shares  # noqa: E402

FIRST_ACCOUNT = "user@quarn.localhost"
S3_PEER = {"region": "us-east-1", "bucket": "quarn-local"}
SERVICE_DAYS = 397
RENEW_DAYS = 30


class Folder:
    """Where the service keeps its files."""

    def __init__(self, root):
        self.root = os.path.abspath(root)
        path = lambda name: os.path.join(self.root, name)  # noqa: E731
        self.authority = path("authority/ca.pem")
        self.authority_key = path("authority/ca-key.pem")
        self.certificate = path("service.pem")
        self.key = path("service-key.pem")
        self.ports_file = path("ports")
        self.accounts = path("accounts.json")
        self.tokens = path("tokens.json")
        self.shares = path("shares.json")
        self.events = path("analytics-events.jsonl")
        self.log = path("service.log")
        self.passwords = path("passwords")
        self.s3 = path("s3")
        self.s3_socket = os.path.join(self.s3, "peer.sock")
        self.secrets_key = path("share-secrets.key")

    def ports(self):
        """(service port, S3 peer port)."""
        with open(self.ports_file) as source:
            service, s3 = source.read().split()
        return int(service), int(s3)


def openssl(*arguments):
    subprocess.run(["openssl", *arguments], check=True, capture_output=True)


def make_authority(folder):
    os.makedirs(os.path.dirname(folder.authority), mode=0o700, exist_ok=True)
    openssl("req", "-x509", "-newkey", "rsa:3072", "-nodes", "-days", "3650", "-sha256",
            "-subj", "/CN=Quarn local cloud service authority",
            "-addext", "basicConstraints=critical,CA:TRUE,pathlen:0",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign",
            "-keyout", folder.authority_key, "-out", folder.authority)


def certificate_days_left(path):
    if not os.path.exists(path):
        return -1
    end = subprocess.run(["openssl", "x509", "-noout", "-enddate", "-in", path], check=True,
                         capture_output=True, text=True).stdout.strip().split("=", 1)[1]
    moment = datetime.datetime.strptime(end, "%b %d %H:%M:%S %Y %Z")
    return (moment - datetime.datetime.utcnow()).days


def make_service_certificate(folder):
    request = os.path.join(folder.root, "service.csr")
    extensions = os.path.join(folder.root, "service.ext")
    with open(extensions, "w") as out:
        out.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=critical,CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n")
    openssl("req", "-new", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
            "-keyout", folder.key, "-out", request)
    openssl("x509", "-req", "-in", request, "-CA", folder.authority, "-CAkey",
            folder.authority_key, "-CAcreateserial", "-days", str(SERVICE_DAYS), "-sha256",
            "-extfile", extensions, "-out", folder.certificate)
    os.remove(request)
    os.remove(extensions)


def free_ports(count):
    sockets = []
    try:
        for _ in range(count):
            probe = socket.socket()
            probe.bind(("127.0.0.1", 0))
            sockets.append(probe)
        return [probe.getsockname()[1] for probe in sockets]
    finally:
        for probe in sockets:
            probe.close()


def add_account(folder, email):
    """Adds `email` with a generated password; the password file's path."""
    if not is_email_address(email):
        raise SystemExit("not an e-mail address: %r" % email)
    password = secrets.token_urlsafe(18)
    if cloud_endpoints.Accounts(folder.accounts).add(email, password, replace=False) is None:
        raise SystemExit("%s already has an account" % email)
    os.makedirs(folder.passwords, mode=0o700, exist_ok=True)
    path = os.path.join(folder.passwords, email)
    cloud_endpoints.write_private(path, password + "\n")
    return path


def is_email_address(text):
    local, at, domain = text.partition("@")
    return bool(at and local and "." in domain.strip(".") and not set(text) & set(" /\\\t\n"))


def setup(folder):
    os.makedirs(folder.root, mode=0o700, exist_ok=True)
    os.chmod(folder.root, 0o700)
    if not os.path.exists(folder.authority):
        make_authority(folder)
    if certificate_days_left(folder.certificate) < RENEW_DAYS:
        make_service_certificate(folder)
    if not os.path.exists(folder.ports_file):
        cloud_endpoints.write_private(folder.ports_file, "%d %d\n" % tuple(free_ports(2)))
    if not os.path.exists(folder.accounts):
        path = add_account(folder, FIRST_ACCOUNT)
        print("Local cloud service account: %s" % FIRST_ACCOUNT)
        print("Its password is in %s (readable by you only)." % path)


class RequestLog:
    """service.log: one line per answered request, of its time, method, path
    (cloud_endpoints.loggable_path) and status; no header, query or body."""

    def __init__(self, path):
        self._path = path
        self._lock = threading.Lock()

    def write(self, method, path, status, prefix=""):
        line = "%s %s%s %s %s\n" % (datetime.datetime.now().isoformat(timespec="seconds"),
                                    prefix, method, cloud_endpoints.loggable_path(path), status)
        with self._lock:
            cloud_endpoints.append_private(self._path, line)


class LoggingHandler(cloud_endpoints.CloudRequestHandler):
    max_body = 16 * 1024 * 1024  # layers go to the S3 peer, not here
    request_log = None

    def log_request(self, code="-", size="-"):
        # Every answer, those to requests that could not be read included.
        self.request_log.write(self.command or "-", getattr(self, "path", None), int(code))


def secrets_key(folder):
    """The key share credentials and link tokens are derived from, made once."""
    if not os.path.exists(folder.secrets_key):
        cloud_endpoints.write_private(folder.secrets_key, secrets.token_hex(32) + "\n")
    with open(folder.secrets_key) as source:
        return bytes.fromhex(source.read().strip())


def remove_stale_temporaries(folder):
    for place in (folder.root, folder.passwords):
        if os.path.isdir(place):
            for path in cloud_endpoints.stale_temporaries(place):
                os.remove(path)


def taken(port, name, folder, error):
    return SystemExit("Port 127.0.0.1:%d of the %s is taken (%s): stop the program that holds "
                      "it, or remove %s so that new ports are chosen (the application is then "
                      "built for them)." % (port, name, error.strerror, folder.ports_file))


def serve(folder, modules):
    remove_stale_temporaries(folder)
    service_port, s3_port = folder.ports()
    kept = shares.Shares(folder.shares, S3_PEER, link_base="https://127.0.0.1:%d" % service_port,
                         key=secrets_key(folder))
    endpoints = cloud_endpoints.CloudEndpoints(
        cloud_endpoints.Accounts(folder.accounts), cloud_endpoints.Tokens(folder.tokens),
        events_path=folder.events, shares=kept)
    log = RequestLog(folder.log)
    LoggingHandler.request_log = log
    try:
        server = cloud_endpoints.make_server(endpoints, LoggingHandler, folder.certificate,
                                             folder.key, service_port)
    except OSError as error:
        raise taken(service_port, "local cloud service", folder, error)
    gate = s3_gate.Gate(kept.s3_grant, S3_PEER["region"], folder.s3_socket,
                        lambda method, path, status: log.write(method, path, status, "S3 "))
    try:
        gate_server = s3_gate.make_gate(gate, folder.certificate, folder.key, s3_port)
    except OSError as error:
        server.server_close()
        raise taken(s3_port, "local S3 peer", folder, error)
    os.makedirs(folder.s3, mode=0o700, exist_ok=True)
    try:
        peer = s3_test_peer.launch_on_socket(folder.s3, modules, folder.s3_socket,
                                             S3_PEER["bucket"], ends_with_caller=True)
    except RuntimeError as error:
        server.server_close()
        gate_server.server_close()
        raise SystemExit("The local S3 peer did not start: %s" % error)
    stop = threading.Event()
    for number in (signal.SIGTERM, signal.SIGINT):
        signal.signal(number, lambda *_: stop.set())
    for running in (server, gate_server):
        threading.Thread(target=running.serve_forever, daemon=True).start()
    print("READY", flush=True)
    stop.wait()
    for running in (server, gate_server):
        running.shutdown()
        running.server_close()
    peer.terminate()
    try:
        peer.wait(10)
    except subprocess.TimeoutExpired:
        peer.kill()
        peer.wait()


def main():
    os.umask(0o077)
    if len(sys.argv) == 3 and sys.argv[1] == "setup":
        setup(Folder(sys.argv[2]))
    elif len(sys.argv) == 4 and sys.argv[1] == "add-account":
        print("Its password is in %s (readable by you only)."
              % add_account(Folder(sys.argv[2]), sys.argv[3]))
    elif len(sys.argv) == 4 and sys.argv[1] == "serve":
        serve(Folder(sys.argv[2]), sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
