"""Reads the pictures of an SVG source and renders them."""
import dataclasses
import pathlib
import subprocess
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
ART = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"
STYLE = ART / "style.css"

ET.register_namespace("", SVG)


@dataclasses.dataclass
class Picture:
    name: str
    view_box: tuple
    attributes: dict
    document: bytes

    def render(self, width, height):
        """The picture as a PNG of exactly this size."""
        command = ["rsvg-convert", "--stylesheet", str(STYLE), "-w", str(width), "-h", str(height)]
        return subprocess.run(command, input=self.document, capture_output=True, check=True).stdout


def read_pictures(path):
    """One picture for a plain file; for a sheet, one for each inner <svg>, all sharing the sheet's <defs>."""
    path = pathlib.Path(path).resolve()
    name = path.relative_to(ART).with_suffix("").as_posix() if path.is_relative_to(ART) else path.stem
    root = ET.parse(path).getroot()
    if "viewBox" in root.attrib:
        return [_picture(name, root, [])]
    shared = root.findall(f"{{{SVG}}}defs")
    return [_picture(f"{name}/{inner.attrib['id']}", inner, shared) for inner in root.findall(f"{{{SVG}}}svg")]


def _picture(name, element, shared):
    document = ET.Element(element.tag, {"viewBox": element.attrib["viewBox"], "preserveAspectRatio": "none"})
    document.extend(shared + list(element))
    view_box = tuple(float(number) for number in element.attrib["viewBox"].split())
    return Picture(name, view_box, dict(element.attrib), ET.tostring(document))
