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
here logs a header or a body.
"""

import base64
import datetime
import hashlib
import hmac
import http.server
import json
import os
import re
import secrets
import ssl
import threading
import time
import urllib.parse
import uuid

TOKEN_PATH = "/oauth2/token/"
USER_PATH = "/user_account/api/v3/users/current/"
RESEND_PATH = "/user_account/api/v3/resend-verification-email/"
LATEST_PATTERN = re.compile(r"^/rest/license_manager/v4/product_release/[^/]+/latest/$")
ANALYTICS_PATH = "/logging_proxy/api/v3/mp-bulk/"
SHAREABLES_PATH = "/api/v2/shareables/"
SHAREABLE_ACTION = re.compile(r"^/api/v2/shareables/(\d+)/(finalize|cancel)/$")
SHARED_PAGE = re.compile(r"^/shared/([A-Za-z0-9_-]+)/$")
# Paths that need a bearer token.
BEARER_PREFIXES = ("/user_account/", "/rest/", "/logging_proxy/", "/api/v2/", "/tokens", "/quotas")

ACCESS_LIFETIME = 3600            # seconds; the client refreshes 300 s before the end
REFRESH_LIFETIME = 30 * 24 * 3600
SCRYPT = {"n": 2 ** 14, "r": 8, "p": 1}


def write_private(path, text):
    """Replaces `path` by `text`, readable and writable by its owner only."""
    temporary = "%s.%d.tmp" % (path, os.getpid())
    descriptor = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(descriptor, "w", encoding="utf-8") as out:
        out.write(text)
        out.flush()
        os.fsync(out.fileno())
    os.replace(temporary, path)


def append_private(path, text):
    descriptor = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
    with os.fdopen(descriptor, "a", encoding="utf-8") as out:
        out.write(text)


def read_json(path, default):
    if path is None or not os.path.exists(path):
        return default
    with open(path, encoding="utf-8") as source:
        return json.load(source)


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
    again whenever it changed (an account added while the service runs)."""

    def __init__(self, path=None):
        self._path = path
        self._lock = threading.Lock()
        self._stamp = None
        self._accounts = {}
        self._reload()

    def _reload(self):
        if self._path is None or not os.path.exists(self._path):
            return
        stamp = os.stat(self._path).st_mtime_ns
        if stamp != self._stamp:
            self._accounts = {entry["email"]: entry for entry in read_json(self._path, [])}
            self._stamp = stamp

    @staticmethod
    def _hash(password, salt, cost):
        return hashlib.scrypt(password.encode(), salt=salt, n=cost["n"], r=cost["r"], p=cost["p"],
                              dklen=32)

    def add(self, email, password, record=None):
        """Adds or replaces an account; its record ("id", "uuid", ... as the
        client reads them)."""
        salt = os.urandom(16)
        with self._lock:
            self._reload()
            if record is None:
                record = {"id": len(self._accounts) + 1, "uuid": str(uuid.uuid4()),
                          "email": email, "country": "", "preferred_language": "en",
                          "is_confirmed": True}
            self._accounts[email] = {
                "email": email, "kdf": "scrypt", **SCRYPT, "salt": salt.hex(),
                "hash": self._hash(password, salt, SCRYPT).hex(), "record": record}
            if self._path is not None:
                write_private(self._path, json.dumps(list(self._accounts.values()), indent=1))
                self._stamp = os.stat(self._path).st_mtime_ns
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
            for key in [key for key, (_, expiry) in table.items() if expiry < now - 86400]:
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


class Shares:
    """The share service's shareables, per account, with the S3 peer's
    credentials handed out for their uploads."""

    STATUSES = ("Processed", "In progress", "Canceled", "Failed")

    # The links a finalized share hands out, by the access each gives.
    LINKS = (("private_link", "owner"), ("readable_link", "view"), ("writable_link", "edit"))

    def __init__(self, path, s3, link_base=None):
        """`s3`: {"access_key_id", "secret_access_key", "region", "bucket"} of the peer.
        `link_base` ("https://host:port"): where a finalized share's links lead, to this
        service's page of the share; without it the links stay empty."""
        self._path = path
        self._s3 = s3
        self._link_base = link_base
        self._lock = threading.Lock()
        self._shares = read_json(path, [])

    def _save(self):
        if self._path is not None:
            write_private(self._path, json.dumps(self._shares, indent=1))

    def _find(self, owner, number):
        for share in self._shares:
            if share["owner"] == owner and share["record"]["id"] == number:
                return share
        return None

    def _answer(self, share):
        record = dict(share["record"])
        keys = share["keys"]
        record["multipart_credentials"] = {
            "aws_access_key_id": self._s3["access_key_id"],
            "aws_secret_access_key": self._s3["secret_access_key"],
            "aws_session_token": "local",
            "aws_region": self._s3["region"],
            "bucket": self._s3["bucket"],
            "keys": keys}
        return record

    def create(self, owner, body):
        if not isinstance(body, dict) or not isinstance(body.get("desktop_id"), str) \
                or not body["desktop_id"]:
            return 400, {"detail": "desktop_id is required"}
        with self._lock:
            number = max([share["record"]["id"] for share in self._shares], default=0) + 1
            cloud_id = str(uuid.uuid4())
            prefix = "%s/%s/" % (owner_folder(owner), cloud_id)
            record = {"id": number, "cloud_id": cloud_id, "status": "In progress",
                      "name": str(body.get("name", "")), "desktop_id": body["desktop_id"],
                      "product_name": str(body.get("product_name", "")),
                      "coordinate_system": str(body.get("coordinate_system", "")),
                      "upload_time": utc_text(time.time()),
                      "links": {"private_link": "", "readable_link": "", "writable_link": ""}}
            for kind in ("ortho", "dsm", "index"):
                record["layer_%s_post_url" % kind] = ""
            share = {"owner": owner, "record": record,
                     "keys": {"ortho": prefix + "ortho.tif", "dsm": prefix + "dsm.tif",
                              "ndvi": prefix + "index.tif"}}
            self._shares.append(share)
            self._save()
            return 201, self._answer(share)

    def finalize(self, owner, number, body):
        if not isinstance(body, dict):
            return 400, {"detail": "a JSON object is required"}
        with self._lock:
            share = self._find(owner, number)
            if share is None:
                return 404, {"detail": "no such shareable"}
            record = share["record"]
            if record["status"] != "In progress":
                return 400, {"detail": "the shareable is %s" % record["status"]}
            for kind in ("ortho", "dsm", "index"):
                for field in ("layer_uuid_" + kind, "layer_name_" + kind):
                    if isinstance(body.get(field), str):
                        record[field] = body[field]
            record["status"] = "Processed"
            record["upload_time"] = utc_text(time.time())
            if self._link_base:
                # Each link is a secret of its own: whoever holds it has its access.
                share["pages"] = {secrets.token_urlsafe(24): access for _, access in self.LINKS}
                by_access = {access: token for token, access in share["pages"].items()}
                record["links"] = {field: "%s/shared/%s/" % (self._link_base, by_access[access])
                                   for field, access in self.LINKS}
            self._save()
            return 200, record

    def cancel(self, owner, number):
        with self._lock:
            share = self._find(owner, number)
            if share is None:
                return 404, {"detail": "no such shareable"}
            if share["record"]["status"] == "In progress":
                share["record"]["status"] = "Canceled"
                self._save()
            return 200, {"id": number, "status": share["record"]["status"]}

    def page(self, token):
        """What the link `token` shows: the share's name, time, layers and the access the
        link gives; 404 for a token no finalized share handed out."""
        with self._lock:
            for share in self._shares:
                access = next((level for known, level in share.get("pages", {}).items()
                               if hmac.compare_digest(known, token)), None)
                if access is not None and share["record"]["status"] == "Processed":
                    record = share["record"]
                    layers = {kind: record["layer_name_" + kind]
                              for kind in ("ortho", "dsm", "index")
                              if record.get("layer_name_" + kind)}
                    return 200, {"name": record["name"], "shared": record["upload_time"],
                                 "access": access, "layers": layers}
        return 404, {"detail": "no such share"}

    def history(self, owner, query):
        fields = urllib.parse.parse_qs(query)
        desktop_ids = fields.get("desktop_id", [])
        statuses = fields.get("status", list(self.STATUSES))
        with self._lock:
            return 200, [dict(share["record"]) for share in self._shares
                         if share["owner"] == owner and share["record"]["desktop_id"] in desktop_ids
                         and share["record"]["status"] in statuses]


def owner_folder(owner):
    """A key prefix naming the account without its address."""
    return hashlib.sha256((owner or "").encode()).hexdigest()[:16]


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
            events = json.loads(body.decode("utf-8"))
        except ValueError:
            return 400, b'{"detail":"not JSON"}'
        if not isinstance(events, list):
            return 400, b'{"detail":"a JSON array is required"}'
        if self.events_path is not None and events:
            with self._events_lock:
                append_private(self.events_path,
                               "".join(json.dumps(event) + "\n" for event in events))
        return 200, b"{}"

    def share_answer(self, method, path, query, owner, body):
        def reply(status, data):
            return status, json.dumps(data).encode()
        try:
            data = json.loads(body.decode("utf-8")) if body else {}
        except ValueError:
            return reply(400, {"detail": "not JSON"})
        if path == SHAREABLES_PATH and method == "POST":
            return reply(*self.shares.create(owner, data))
        if path == SHAREABLES_PATH and method == "GET":
            return reply(*self.shares.history(owner, query))
        action = SHAREABLE_ACTION.match(path)
        if action and action.group(2) == "finalize" and method == "PUT":
            return reply(*self.shares.finalize(owner, int(action.group(1)), data))
        if action and action.group(2) == "cancel" and method == "POST":
            return reply(*self.shares.cancel(owner, int(action.group(1))))
        return reply(404, {"detail": "not found"})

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
    """Reads a request and answers it from the server's `endpoints`."""

    # One request per connection: Qt resends a request whose kept-alive
    # connection was closed, which would hide a dropped connection.
    protocol_version = "HTTP/1.0"
    # Bytes of the largest body read; None: no limit.
    max_body = None

    def log_message(self, *args):
        pass

    def read_request(self):
        """(body bytes, form fields); None for a body too large to read."""
        length = int(self.headers.get("Content-Length", "0") or "0")
        if self.max_body is not None and length > self.max_body:
            return None, []
        body = self.rfile.read(length) if length > 0 else b""
        form = []
        if self.headers.get("Content-Type", "").startswith("application/x-www-form-urlencoded"):
            form = urllib.parse.parse_qsl(body.decode("utf-8", "replace"), keep_blank_values=True)
        return body, form

    def reply(self, status, payload, extra_headers=()):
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

    do_GET = do_POST = do_PUT = lambda self: self.answer()


def make_server(endpoints, handler, certificate, key, port=0):
    """A threading HTTPS server on 127.0.0.1 only; raises OSError when the
    port is taken."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    server.daemon_threads = True
    server.endpoints = endpoints
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server
