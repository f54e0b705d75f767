"""The cloud services' endpoints as the desktop client calls them.

One implementation for the local cloud service (local_cloud_service.py) and
the tests' server (../testing/cloud_test_server.py), which plans its answers
on top of it:

  POST /oauth2/token/                                   password and refresh grants
  GET  /user_account/api/v3/users/current/             the signed-in account's record
  POST /user_account/api/v3/resend-verification-email/ accepted, nothing sent
  GET  /rest/license_manager/v4/product_release/<code>/latest/   the latest release
  POST /logging_proxy/api/v3/mp-bulk/                   analytics events, kept
  POST /api/v2/shareables/                              create a share (with S3 credentials)
  PUT  /api/v2/shareables/<id>/finalize/                finalize it
  POST /api/v2/shareables/<id>/cancel/                  cancel it
  GET  /api/v2/shareables/?desktop_id=..&status=..      the share history
  GET  /shared/<token>/                                 what a finalized share's link shows
  GET  /                                                reachability

Passwords are kept as scrypt hashes and tokens as SHA-256 digests, so that
neither is ever stored in the clear; files are written owner-only. Nothing
here logs a header or a body. A request that cannot be read (a bad
Content-Length, JSON nested too deep, an id out of range) is answered 400.
The shares themselves are shares.py's.
"""

import base64
import contextlib
import datetime
import fcntl
import hashlib
import hmac
import http.server
import json
import os
import re
import threading
import time
import traceback
import urllib.parse
import uuid

import tls_server

TOKEN_PATH = "/oauth2/token/"
USER_PATH = "/user_account/api/v3/users/current/"
RESEND_PATH = "/user_account/api/v3/resend-verification-email/"
LATEST_PATTERN = re.compile(r"^/rest/license_manager/v4/product_release/[^/]+/latest/$")
ANALYTICS_PATH = "/logging_proxy/api/v3/mp-bulk/"
SHAREABLES_PATH = "/api/v2/shareables/"
SHAREABLE_ACTION = re.compile(r"^/api/v2/shareables/([0-9]+)/(finalize|cancel)/$")
SHARED_PREFIX = "/shared/"
SHARED_PAGE = re.compile(r"^/shared/([A-Za-z0-9_-]+)/$")
# Paths that need a bearer token.
BEARER_PREFIXES = ("/user_account/", "/rest/", "/logging_proxy/", "/api/v2/", "/tokens", "/quotas")

ACCESS_LIFETIME = 3600            # seconds; the client refreshes 300 s before the end
REFRESH_LIFETIME = 30 * 24 * 3600
SCRYPT = {"n": 2 ** 14, "r": 8, "p": 1}
# Each check takes 16 MiB for a moment: a burst of sign-ins waits its turn.
PASSWORD_CHECKS_AT_ONCE = 4
# The client reads a shareable's id as a 32-bit signed integer.
SHARE_ID_LIMIT = 2 ** 31 - 1
# No request body the client sends nests deeper (GeoJSON annotations: about 8).
JSON_DEPTH_LIMIT = 64
# Characters of a logged path.
LOGGED_PATH_LIMIT = 200
_TEMPORARY = re.compile(r"\.([0-9]+)\.tmp$")


class BadRequest(ValueError):
    """A request that cannot be read: answered 400 with the reason."""


def write_private(path, text):
    """Replaces `path` by `text`, readable and writable by its owner only,
    through "<path>.<pid>.tmp"."""
    temporary = "%s.%d.tmp" % (path, os.getpid())
    descriptor = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(descriptor, "w", encoding="utf-8") as out:
        out.write(text)
        out.flush()
        os.fsync(out.fileno())
    os.replace(temporary, path)


def stale_temporaries(folder):
    """The files write_private left in `folder` from processes that are gone
    (killed while they wrote)."""
    stale = []
    for name in os.listdir(folder):
        found = _TEMPORARY.search(name)
        if found and not is_running(int(found.group(1))):
            stale.append(os.path.join(folder, name))
    return stale


def is_running(pid):
    try:
        os.kill(pid, 0)
    except (ProcessLookupError, OverflowError):
        return False
    except PermissionError:  # another user's
        return True
    return True


@contextlib.contextmanager
def locked(path):
    """Holds an exclusive lock on `path` (made owner-only when missing),
    also against other processes."""
    descriptor = os.open(path, os.O_RDWR | os.O_CREAT, 0o600)
    try:
        fcntl.flock(descriptor, fcntl.LOCK_EX)
        yield
    finally:
        os.close(descriptor)


def append_private(path, text):
    descriptor = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
    with os.fdopen(descriptor, "a", encoding="utf-8") as out:
        out.write(text)


def read_json(path, default):
    if path is None or not os.path.exists(path):
        return default
    with open(path, encoding="utf-8") as source:
        return json.load(source)


def parse_json(body):
    """The JSON value of a request body; BadRequest when it is not UTF-8
    JSON or nests deeper than JSON_DEPTH_LIMIT."""
    try:
        value = json.loads(body.decode("utf-8"))
    except RecursionError:
        raise BadRequest("the JSON nests too deep") from None
    except ValueError:
        raise BadRequest("not JSON") from None
    if not depth_within(value, JSON_DEPTH_LIMIT):
        raise BadRequest("the JSON nests too deep")
    return value


def depth_within(value, limit):
    """Whether `value` nests arrays and objects `limit` deep at most."""
    level = [value]
    for _ in range(limit):
        level = [inner for outer in level if isinstance(outer, (list, dict))
                 for inner in (outer.values() if isinstance(outer, dict) else outer)
                 if isinstance(inner, (list, dict))]
        if not level:
            return True
    return False


def content_length(headers):
    """The body's length a request announces (0 without); BadRequest for one
    that is no byte count, and for a chunked body, which is not read."""
    if headers.get("Transfer-Encoding") is not None:
        raise BadRequest("a chunked body is not read: send Content-Length")
    values = {value.strip() for value in headers.get_all("Content-Length") or []}
    if not values:
        return 0
    if len(values) != 1 or not re.fullmatch(r"[0-9]{1,15}", next(iter(values))):
        raise BadRequest("Content-Length is not a byte count")
    return int(values.pop())


def share_number(text):
    """The shareable id of a path; BadRequest for one out of the client's range."""
    if len(text) > 10 or not 0 < int(text) <= SHARE_ID_LIMIT:
        raise BadRequest("the shareable id is out of range")
    return int(text)


def loggable_path(path):
    """A request's path as the log shows it: no query, no share link's
    secret, nothing unprintable, at most LOGGED_PATH_LIMIT characters."""
    path = (path or "-").partition("?")[0]
    if path.startswith(SHARED_PREFIX):
        return SHARED_PREFIX + "*"
    path = "".join(c if " " < c < "\x7f" else "?" for c in path)
    return path if len(path) <= LOGGED_PATH_LIMIT else path[:LOGGED_PATH_LIMIT] + "..."


def digest(secret):
    return hashlib.sha256(secret.encode()).hexdigest()


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


def utc_text(seconds):
    moment = datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc)
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + "%06dZ" % moment.microsecond


class Accounts:
    """Accounts by e-mail: the record the client reads and a scrypt hash of
    the password. Kept in memory, or in an owner-only JSON file that is read
    again whenever it changed (an account added while the service runs) and
    changed under a lock on "<file>.lock", which other processes that add
    accounts take too."""

    _checks = threading.BoundedSemaphore(PASSWORD_CHECKS_AT_ONCE)

    def __init__(self, path=None):
        self._path = path
        self._lock = threading.Lock()
        self._stamp = None
        self._accounts = {}
        self._reload()

    def _reload(self, always=False):
        if self._path is None or not os.path.exists(self._path):
            return
        info = os.stat(self._path)
        # The file is replaced, never written in place; mtimes may repeat.
        stamp = (info.st_ino, info.st_mtime_ns, info.st_size)
        if always or stamp != self._stamp:
            self._accounts = {entry["email"]: entry for entry in read_json(self._path, [])}
            self._stamp = stamp

    @classmethod
    def _hash(cls, password, salt, cost):
        with cls._checks:
            return hashlib.scrypt(password.encode(), salt=salt, n=cost["n"], r=cost["r"],
                                  p=cost["p"], dklen=32)

    def _file_lock(self):
        return locked(self._path + ".lock") if self._path else contextlib.nullcontext()

    def add(self, email, password, record=None, replace=True):
        """Adds or replaces an account; its record ("id", "uuid", ... as the
        client reads them). With `replace` false an existing account stays
        and None is returned."""
        salt = os.urandom(16)
        hashed = self._hash(password, salt, SCRYPT).hex()
        with self._lock, self._file_lock():
            self._reload(always=True)
            if email in self._accounts and not replace:
                return None
            if record is None:
                record = {"id": len(self._accounts) + 1, "uuid": str(uuid.uuid4()),
                          "email": email, "country": "", "preferred_language": "en",
                          "is_confirmed": True}
            self._accounts[email] = {
                "email": email, "kdf": "scrypt", **SCRYPT, "salt": salt.hex(),
                "hash": hashed, "record": record}
            if self._path is not None:
                write_private(self._path, json.dumps(list(self._accounts.values()), indent=1))
                self._stamp = None
        return record

    def __contains__(self, email):
        with self._lock:
            self._reload()
            return email in self._accounts

    def check(self, email, password):
        """True when `password` is the account's."""
        with self._lock:
            self._reload()
            entry = self._accounts.get(email)
        if entry is None or password is None:
            # The same work as a check, so that the time taken tells
            # nothing about which addresses have an account.
            self._hash(password or "", b"\0" * 16, SCRYPT)
            return False
        expected = bytes.fromhex(entry["hash"])
        return hmac.compare_digest(self._hash(password, bytes.fromhex(entry["salt"]), entry),
                                   expected)

    def record(self, email):
        with self._lock:
            self._reload()
            entry = self._accounts.get(email)
        return dict(entry["record"]) if entry else None


class Tokens:
    """Issued token pairs, kept by their digests (in memory, or in an
    owner-only JSON file so that a restarted service still knows them). An
    access token is JWT-shaped, as the client wants; a refresh token works
    once."""

    def __init__(self, path=None, expires_in=ACCESS_LIFETIME):
        self.expires_in = expires_in
        self._path = path
        self._lock = threading.Lock()
        stored = read_json(path, {"access": {}, "refresh": {}})
        self._access = stored["access"]    # digest -> [owner, expiry]
        self._refresh = stored["refresh"]  # digest -> [owner, expiry]

    def _save(self):
        now = time.time()
        for table in (self._access, self._refresh):
            for key in [key for key, (_, expiry) in table.items() if expiry < now]:
                del table[key]
        if self._path is not None:
            write_private(self._path, json.dumps({"access": self._access, "refresh": self._refresh}))

    def issue(self, owner):
        """A new pair for `owner`, as the token endpoint's JSON."""
        header = b64url(json.dumps({"alg": "HS256", "typ": "JWT"}).encode())
        now = time.time()
        with self._lock:
            expires_in = self.expires_in
            payload = b64url(json.dumps({"jti": uuid.uuid4().hex, "exp": int(now + expires_in)})
                             .encode())
            access = "%s.%s.%s" % (header, payload, b64url(os.urandom(32)))
            refresh = b64url(os.urandom(32))
            self._access[digest(access)] = [owner, now + expires_in]
            self._refresh[digest(refresh)] = [owner, now + REFRESH_LIFETIME]
            self._save()
        return {"access_token": access, "refresh_token": refresh, "expires_in": expires_in,
                "token_type": "Bearer"}

    def redeem(self, refresh):
        """The owner of an unused, unexpired refresh token, which is used up;
        None for any other text."""
        with self._lock:
            entry = self._refresh.pop(digest(refresh or ""), None)
            if entry is not None:
                self._save()
        if entry is None or entry[1] < time.time():
            return None
        return entry[0]

    def owner(self, access):
        """(owner, expired) of an issued access token; None when unknown."""
        with self._lock:
            entry = self._access.get(digest(access))
        if entry is None:
            return None
        return entry[0], entry[1] < time.time()


class CloudEndpoints:
    """(status, body) of each request the client sends."""

    # The tests' server also answers tokens it never issued (requests sent
    # with a made-up token); the local service refuses them.
    accepts_unknown_tokens = False

    def __init__(self, accounts, tokens, events_path=None, shares=None, latest_version="0.0.0"):
        self.accounts = accounts
        self.tokens = tokens
        self.events_path = events_path
        self.shares = shares
        self.latest_version = latest_version
        self._events_lock = threading.Lock()

    def token_answer(self, form):
        fields = dict(form)
        owner = None
        grant = fields.get("grant_type")
        if grant == "password":
            username = fields.get("username", "")
            if self.accounts.check(username, fields.get("password")):
                owner = username
        elif grant == "refresh_token":
            owner = self.tokens.redeem(fields.get("refresh_token"))
        if owner is None:
            return 400, {"error": "invalid_grant"}
        return 200, self.tokens.issue(owner)

    def account_body(self, owner):
        """The current user's record as reply bytes."""
        record = self.accounts.record(owner)
        if record is None:
            return 404, b'{"detail":"no such account"}'
        return 200, json.dumps(record).encode()

    def bearer_owner(self, headers):
        """(status, owner): 200 with the token's owner, or 401."""
        text = headers.get("Authorization", "") or ""
        token = text[len("Bearer "):] if text.startswith("Bearer ") else ""
        found = self.tokens.owner(token) if token else None
        if found is None:
            if self.accepts_unknown_tokens:
                return 200, None
            return 401, None
        owner, expired = found
        return (401, owner) if expired else (200, owner)

    def keep_events(self, body):
        try:
            events = parse_json(body)
        except BadRequest as error:
            return 400, json.dumps({"detail": str(error)}).encode()
        if not isinstance(events, list):
            return 400, b'{"detail":"a JSON array is required"}'
        if self.events_path is not None and events:
            with self._events_lock:
                append_private(self.events_path,
                               "".join(json.dumps(event) + "\n" for event in events))
        return 200, b"{}"

    def share_answer(self, method, path, query, owner, body):
        try:
            status, data = self.share_call(method, path, query, owner, body)
        except BadRequest as error:
            status, data = 400, {"detail": str(error)}
        return status, json.dumps(data).encode()

    def share_call(self, method, path, query, owner, body):
        """(status, JSON value); raises BadRequest."""
        data = parse_json(body) if body else {}
        if path == SHAREABLES_PATH and method == "POST":
            return self.shares.create(owner, data)
        if path == SHAREABLES_PATH and method == "GET":
            return self.shares.history(owner, query)
        action = SHAREABLE_ACTION.match(path)
        if action and action.group(2) == "finalize" and method == "PUT":
            return self.shares.finalize(owner, share_number(action.group(1)), data)
        if action and action.group(2) == "cancel" and method == "POST":
            return self.shares.cancel(owner, share_number(action.group(1)))
        return 404, {"detail": "not found"}

    def other_answer(self, method, path, owner):
        """Paths no endpoint above serves."""
        if path == "/" and method == "GET":
            return 200, b"{}"
        return 404, b'{"detail":"not found"}'

    def answer(self, method, target, headers, body, form):
        """(status, body bytes) for one request; `target` is the path with
        its query, `form` the fields of a form body."""
        path, _, query = target.partition("?")
        owner = None
        if path.startswith(BEARER_PREFIXES):
            status, owner = self.bearer_owner(headers)
            if status != 200:
                return status, b'{"detail":"invalid or expired token"}'
        if path == TOKEN_PATH and method == "POST":
            status, data = self.token_answer(form)
            return status, json.dumps(data).encode()
        if path == USER_PATH and method == "GET":
            return self.account_body(owner)
        if path == RESEND_PATH and method == "POST":
            return 200, b"{}"
        if LATEST_PATTERN.match(path) and method == "GET":
            return 200, json.dumps({"version": self.latest_version,
                                    "release_date": "2026-11-02T08:00:00Z"}).encode()
        if path == ANALYTICS_PATH and method == "POST":
            return self.keep_events(body)
        if self.shares is not None and path.startswith(SHAREABLES_PATH):
            return self.share_answer(method, path, query, owner, body)
        page = SHARED_PAGE.match(path)
        if self.shares is not None and page and method == "GET":
            status, data = self.shares.page(page.group(1))
            return status, json.dumps(data).encode()
        return self.other_answer(method, path, owner)


class CloudRequestHandler(http.server.BaseHTTPRequestHandler):
    """Reads a request and answers it from the server's `endpoints`; a
    request that cannot be read gets 400, a fault of the service 500 (its
    trace on standard error), never a dropped connection."""

    # One request per connection: Qt resends a request whose kept-alive
    # connection was closed, which would hide a dropped connection.
    protocol_version = "HTTP/1.0"
    # Bytes of the largest body read; None: no limit.
    max_body = None
    # Seconds a request may stall while it is read.
    timeout = 60

    def log_message(self, *args):
        pass

    def read_request(self):
        """(body bytes, form fields); None for a body too large to read.
        Raises BadRequest."""
        length = content_length(self.headers)
        if self.max_body is not None and length > self.max_body:
            return None, []
        body = self.rfile.read(length) if length > 0 else b""
        if len(body) < length:
            raise BadRequest("the body ended before its Content-Length")
        form = []
        if self.headers.get("Content-Type", "").startswith("application/x-www-form-urlencoded"):
            form = urllib.parse.parse_qsl(body.decode("utf-8", "replace"), keep_blank_values=True)
        return body, form

    def reply(self, status, payload, extra_headers=()):
        self.replied = True
        self.send_response(status)
        for key, value in extra_headers:
            self.send_header(key, value)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    def endpoint_reply(self, body, form):
        """Answers from the server's endpoints (413 for a body too large to
        read); the status sent."""
        if body is None:
            self.close_connection = True
            self.reply(413, b'{"detail":"body too large"}')
            return 413
        status, payload = self.server.endpoints.answer(self.command, self.path, self.headers,
                                                       body, form)
        self.reply(status, payload)
        return status

    def answer(self):
        body, form = self.read_request()
        self.endpoint_reply(body, form)

    def respond(self):
        self.replied = False
        try:
            self.answer()
        except BadRequest as error:
            self.refuse(400, str(error))
        except Exception:  # noqa: BLE001  (answered, not dropped)
            traceback.print_exc()
            self.refuse(500, "the service failed")

    def refuse(self, status, detail):
        self.close_connection = True
        if not self.replied:
            self.reply(status, json.dumps({"detail": detail}).encode())

    do_GET = do_POST = do_PUT = lambda self: self.respond()


def make_server(endpoints, handler, certificate, key, port=0):
    """A threading HTTPS server on 127.0.0.1 only; raises OSError when the
    port is taken."""
    server = tls_server.TlsServer(("127.0.0.1", port), handler, certificate, key)
    server.endpoints = endpoints
    return server
