"""The share service's shareables, per account, as the local cloud service
keeps them.

Each share gets S3 credentials of its own (an access key id, a secret access
key and a session token) that let its holder upload to the share's own
object keys only, until the share is finalized or cancelled or
S3_CREDENTIAL_LIFETIME has passed; the S3 peer's gate (s3_gate.py) checks
them. A finalized share's three links are secrets of their own. Secrets and
session tokens are derived (HMAC-SHA256) from the service's key, so the
share file holds none of them: only key ids, and the SHA-256 digests of the
link tokens, by which a link finds its share. A share file of an earlier
version, which held link tokens in the clear, is converted when read; its
links still open their shares.
"""

import base64
import collections
import hashlib
import hmac
import json
import os
import threading
import time
import urllib.parse
import uuid

from cloud_endpoints import b64url, digest, read_json, utc_text, write_private

# Characters of a share's name: the share page lets no longer name through.
NAME_LIMIT = 100
# Characters of the other texts a share keeps (a layer's id and name, ...).
TEXT_LIMIT = 1000
# Characters of a coordinate system's WKT.
COORDINATE_SYSTEM_LIMIT = 100000
# Seconds a share's S3 credentials last at most: its layers are converted
# and uploaded within them.
S3_CREDENTIAL_LIFETIME = 12 * 3600

# A layer kind of the record, the name of its object key, the object.
KINDS = (("ortho", "ortho", "ortho.tif"), ("dsm", "dsm", "dsm.tif"),
         ("index", "ndvi", "index.tif"))

# What the S3 peer's gate needs of a share's credentials.
S3Grant = collections.namedtuple("S3Grant", "secret token bucket keys expires")


def owner_folder(owner):
    """A key prefix naming the account without its address."""
    return hashlib.sha256((owner or "").encode()).hexdigest()[:16]


def text_problem(body, limits):
    """Why one of the fields of `body` named in `limits` ({field: most
    characters}) is refused; None when each is absent or a text within it."""
    for field, limit in limits.items():
        value = body.get(field)
        if value is None:
            continue
        if not isinstance(value, str):
            return "%s must be a text" % field
        if len(value) > limit:
            return "%s is longer than %d characters" % (field, limit)
    return None


def marker_names(annotations):
    """The "name" of each feature of a GeoJSON document, in order ("" for a
    feature without one)."""
    features = annotations.get("features")
    names = []
    for feature in features if isinstance(features, list) else []:
        properties = feature.get("properties") if isinstance(feature, dict) else None
        name = properties.get("name") if isinstance(properties, dict) else None
        names.append(name if isinstance(name, str) else "")
    return names


class Shares:
    STATUSES = ("Processed", "In progress", "Canceled", "Failed")

    # The links a finalized share hands out, by the access each gives.
    LINKS = (("private_link", "owner"), ("readable_link", "view"), ("writable_link", "edit"))

    def __init__(self, path, s3, link_base=None, key=None):
        """`s3`: {"region", "bucket"} of the peer. `link_base`
        ("https://host:port"): where a finalized share's links lead, to this
        service's page of the share; without it the links stay empty. `key`:
        the bytes the credentials and link tokens are derived from; a random
        one, for this object only, when not given."""
        self._path = path
        self._s3 = s3
        self._link_base = link_base
        self._key = key or os.urandom(32)
        self._lock = threading.Lock()
        self._shares = read_json(path, [])
        converted = [self._convert(share) for share in self._shares]
        self._index()
        if any(converted):
            self._save()

    def _derive(self, *parts):
        return b64url(hmac.new(self._key, "\0".join(parts).encode(), hashlib.sha256).digest())

    def _link_token(self, share, access):
        return self._derive("link", share["record"]["cloud_id"], access)[:32]

    def _pages_of(self, share):
        return {digest(self._link_token(share, access)): access for _, access in self.LINKS}

    def _convert(self, share):
        """Turns the clear link tokens of an earlier share file into digests;
        whether there were any."""
        clear = share.pop("pages", None)
        if clear is None:
            return False
        share["page_digests"] = {digest(token): access for token, access in clear.items()}
        share["page_digests"].update(self._pages_of(share))
        share["record"]["links"] = {field: "" for field, _ in self.LINKS}
        return True

    def _index(self):
        self._by_key_id = {share["s3"]["access_key_id"]: share
                           for share in self._shares if "s3" in share}
        self._by_page = {known: (share, access) for share in self._shares
                         for known, access in share.get("page_digests", {}).items()}

    def _save(self):
        if self._path is not None:
            write_private(self._path, json.dumps(self._shares, indent=1))

    def _find(self, owner, number):
        for share in self._shares:
            if share["owner"] == owner and share["record"]["id"] == number:
                return share
        return None

    def _public(self, share):
        """The record as the client reads it, with its links."""
        record = dict(share["record"])
        if self._link_base and share.get("page_digests"):
            record["links"] = {field: "%s/shared/%s/" % (self._link_base,
                                                         self._link_token(share, access))
                               for field, access in self.LINKS}
        return record

    def _credentials(self, share):
        key_id = share["s3"]["access_key_id"]
        return {"aws_access_key_id": key_id,
                "aws_secret_access_key": self._derive("s3-secret", key_id),
                "aws_session_token": self._derive("s3-token", key_id),
                "aws_region": self._s3["region"],
                "bucket": self._s3["bucket"],
                "keys": share["keys"]}

    @staticmethod
    def _end_credentials(share):
        share["s3"]["expires"] = min(share["s3"]["expires"], time.time())

    def s3_grant(self, key_id):
        """What the credentials of `key_id` allow; None for a key id no share
        was given."""
        with self._lock:
            share = self._by_key_id.get(key_id)
            if share is None:
                return None
            return S3Grant(self._derive("s3-secret", key_id), self._derive("s3-token", key_id),
                           self._s3["bucket"], frozenset(share["keys"].values()),
                           share["s3"]["expires"])

    def create(self, owner, body):
        if not isinstance(body, dict) or not isinstance(body.get("desktop_id"), str) \
                or not body["desktop_id"]:
            return 400, {"detail": "desktop_id is required"}
        problem = text_problem(body, {"name": NAME_LIMIT, "desktop_id": TEXT_LIMIT,
                                      "product_name": TEXT_LIMIT,
                                      "coordinate_system": COORDINATE_SYSTEM_LIMIT})
        if problem:
            return 400, {"detail": problem}
        with self._lock:
            number = max([share["record"]["id"] for share in self._shares], default=0) + 1
            cloud_id = str(uuid.uuid4())
            prefix = "%s/%s/" % (owner_folder(owner), cloud_id)
            now = time.time()
            record = {"id": number, "cloud_id": cloud_id, "status": "In progress",
                      "name": body.get("name", ""), "desktop_id": body["desktop_id"],
                      "product_name": body.get("product_name", ""),
                      "coordinate_system": body.get("coordinate_system", ""),
                      "upload_time": utc_text(now),
                      "links": {field: "" for field, _ in self.LINKS}}
            for kind, _, _ in KINDS:
                record["layer_%s_post_url" % kind] = ""
            key_id = "LQ" + base64.b32encode(os.urandom(10)).decode()
            share = {"owner": owner, "record": record,
                     "keys": {key: prefix + name for _, key, name in KINDS},
                     "s3": {"access_key_id": key_id, "expires": now + S3_CREDENTIAL_LIFETIME}}
            self._shares.append(share)
            self._by_key_id[key_id] = share
            self._save()
            answer = self._public(share)
            answer["multipart_credentials"] = self._credentials(share)
            return 201, answer

    def finalize(self, owner, number, body):
        if not isinstance(body, dict):
            return 400, {"detail": "a JSON object is required"}
        fields = ["layer_%s_%s" % (part, kind) for kind, _, _ in KINDS for part in ("uuid", "name")]
        problem = text_problem(body, {field: TEXT_LIMIT for field in fields})
        annotations = body.get("annotations")
        if annotations is not None and not isinstance(annotations, dict):
            problem = problem or "annotations must be a GeoJSON object"
        if problem:
            return 400, {"detail": problem}
        with self._lock:
            share = self._find(owner, number)
            if share is None:
                return 404, {"detail": "no such shareable"}
            record = share["record"]
            if record["status"] != "In progress":
                return 400, {"detail": "the shareable is %s" % record["status"]}
            for field in fields:
                if isinstance(body.get(field), str):
                    record[field] = body[field]
            if annotations is not None:
                share["annotations"] = annotations
                share["markers"] = marker_names(annotations)
            record["status"] = "Processed"
            record["upload_time"] = utc_text(time.time())
            self._end_credentials(share)
            if self._link_base:
                share["page_digests"] = self._pages_of(share)
                self._index()
            self._save()
            return 200, self._public(share)

    def cancel(self, owner, number):
        with self._lock:
            share = self._find(owner, number)
            if share is None:
                return 404, {"detail": "no such shareable"}
            if share["record"]["status"] == "In progress":
                share["record"]["status"] = "Canceled"
                self._end_credentials(share)
                self._save()
            return 200, {"id": number, "status": share["record"]["status"]}

    def page(self, token):
        """What the link `token` shows: the share's name, time, layers,
        markers and the access the link gives; 404 for a token no finalized
        share handed out."""
        with self._lock:
            share, access = self._by_page.get(digest(token), (None, None))
            if share is None or share["record"]["status"] != "Processed":
                return 404, {"detail": "no such share"}
            record = share["record"]
            layers = {kind: record["layer_name_" + kind] for kind, _, _ in KINDS
                      if record.get("layer_name_" + kind)}
            return 200, {"name": record["name"], "shared": record["upload_time"],
                         "access": access, "layers": layers,
                         "markers": list(share.get("markers", []))}

    def history(self, owner, query):
        fields = urllib.parse.parse_qs(query)
        desktop_ids = fields.get("desktop_id", [])
        statuses = fields.get("status", list(self.STATUSES))
        with self._lock:
            return 200, [self._public(share) for share in self._shares
                         if share["owner"] == owner and share["record"]["desktop_id"] in desktop_ids
                         and share["record"]["status"] in statuses]
